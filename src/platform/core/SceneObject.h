#pragma once
/// A scene object: name, tag, active flag, parent and ordered children, a transform and
/// components. It is active in the hierarchy only when it and all its ancestors are active.
/// Objects are owned by their scene; hold them through Ref<SceneObject>.
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

namespace platform {

class Scene;

class SceneObject : public Object {
  public:
    explicit SceneObject(std::string name) : name_(std::move(name)) {}
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) {
        tag_ = std::move(tag);
        ++tagChanges_;
    }
    /// Counts tag changes anywhere, so lookups by tag can cache their answer.
    static uint64_t TagChanges() { return tagChanges_; }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }

    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const;
    void SetActive(bool active);

    /// Survives scene loads (with its children).
    void KeepAcrossScenes();
    bool KeptAcrossScenes() const { return keep_; }

    // Hierarchy.
    SceneObject* Parent() const { return parent_; }
    /// Reparents; keeps the world position when `keepWorld` (scale and rotation stay local).
    void SetParent(SceneObject* parent, bool keepWorld = true);
    const std::vector<SceneObject*>& Children() const { return children_; }
    SceneObject* Child(size_t index) const {
        return index < children_.size() ? children_[index] : nullptr;
    }
    /// A descendant by name or path ("a/b"), direct children first; nullptr when missing.
    SceneObject* Find(std::string_view path) const;
    /// Like Find, but a missing child is a configuration error naming the path.
    SceneObject& FindOrThrow(std::string_view path) const;
    size_t SiblingIndex() const;
    void SetSiblingIndex(size_t index);

    // Transform: local position, Euler rotation (degrees) and scale.
    Vec3 localPosition{};
    Vec3 localEuler{};
    Vec3 localScale{1, 1, 1};
    Vec3 Position() const;
    void SetPosition(Vec3 world);
    /// World rotation about z, in degrees.
    float RotationZ() const;
    void SetRotationZ(float worldDegrees);
    Vec3 LossyScale() const;
    /// Local point -> world point, through every ancestor.
    Vec2 TransformPoint(Vec2 local) const;
    Vec2 InverseTransformPoint(Vec2 world) const;

    // Components.
    template <class T>
    T& Add(const std::function<void(T&)>& configure = {}) {
        auto c = std::make_shared<T>();
        if (configure) configure(*c);
        Attach(c);
        return *c;
    }
    void Attach(std::shared_ptr<Component> component);
    template <class T>
    T* Get() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroyed()) return t;
        return nullptr;
    }
    template <class T>
    T& GetOrThrow() const {
        if (T* t = Get<T>()) return *t;
        throw std::runtime_error("object '" + name_ + "' has no component of the asked type");
    }
    template <class T>
    std::vector<T*> GetAll() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroyed()) out.push_back(t);
        return out;
    }
    /// This object first, then its descendants depth first; inactive ones only when asked.
    template <class T>
    T* GetInChildren(bool includeInactive = false) const {
        if (!includeInactive && !ActiveInHierarchy()) return nullptr;
        if (T* t = Get<T>()) return t;
        for (auto* ch : children_)
            if (T* t = ch->GetInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetAllInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    template <class T>
    T* GetInParent() const {
        for (const SceneObject* o = this; o; o = o->parent_)
            if (T* t = o->Get<T>()) return t;
        return nullptr;
    }
    const std::vector<std::shared_ptr<Component>>& Components() const { return components_; }

    Scene* OwnerScene() const { return scene_; }

  private:
    friend class Scene;
    friend class Engine;
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !ActiveInHierarchy()) return;
        for (auto* t : GetAll<T>()) out.push_back(t);
        for (auto* ch : children_) ch->CollectInChildren<T>(out, includeInactive);
    }
    void ApplyActivation(bool wasActive);

    std::string name_;
    std::string tag_ = "Untagged";
    bool activeSelf_ = true;
    bool keep_ = false;
    bool pendingDestroy_ = false;
    int64_t destroyAtTicks_ = 0;
    SceneObject* parent_ = nullptr;
    std::vector<SceneObject*> children_;
    std::vector<std::shared_ptr<Component>> components_;
    Scene* scene_ = nullptr;
    static inline uint64_t tagChanges_ = 0;
};

/// Maps every object of a cloned tree to its copy, so copied components can re-point references.
struct CloneMap {
    std::vector<std::pair<const SceneObject*, SceneObject*>> objects;
    SceneObject* Copy(const SceneObject* original) const {
        for (auto& [from, to] : objects)
            if (from == original) return to;
        return nullptr;
    }
};

}  // namespace platform
