#pragma once
/// A scene: the objects it owns, in creation order. Scenes are built by a registered function
/// (the scene editor's content) and replaced whole on a load.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/SceneObject.h"

namespace platform {

class Scene {
  public:
    explicit Scene(std::string name) : name_(std::move(name)) {}
    const std::string& Name() const { return name_; }
    /// Creates an object (active, at the origin) under `parent` or at the root.
    SceneObject& Create(std::string name, SceneObject* parent = nullptr);
    const std::vector<std::shared_ptr<SceneObject>>& Objects() const { return objects_; }

  private:
    friend class Engine;
    std::string name_;
    std::vector<std::shared_ptr<SceneObject>> objects_;
};

/// A recipe that builds an object (and its children) with its components and values.
struct ObjectTemplate {
    std::string name;
    std::function<void(SceneObject&)> build;
};

}  // namespace platform
