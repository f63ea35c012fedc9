#include "platform/physics/EventDelivery.h"

#include <memory>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"

namespace platform {

void SendToComponents(SceneObject& object, const std::function<void(Component&)>& hook) {
    // A copy: a hook may add components to this object or destroy some.
    const std::vector<std::shared_ptr<Component>> components = object.Components();
    for (const auto& c : components)
        if (c->IsActiveAndEnabled()) Engine::Guard([&] { hook(*c); });
}

}  // namespace platform
