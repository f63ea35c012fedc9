#include "platform/core/Scene.h"

#include "platform/core/Engine.h"

namespace platform {

SceneObject& Scene::Create(std::string name, SceneObject* parent) {
    auto obj = std::make_shared<SceneObject>(std::move(name));
    obj->self_ = obj;
    obj->scene_ = this;
    objects_.push_back(obj);
    if (parent) obj->SetParent(parent, false);
    return *obj;
}

}  // namespace platform
