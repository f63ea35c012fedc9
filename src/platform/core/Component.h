#pragma once
/// A component: behaviour attached to a scene object. The engine calls its hooks:
///   Awake      at creation (at once; for an inactive object, when it first becomes active)
///   OnEnable / OnDisable  whenever it becomes active-and-enabled / stops being so
///   Start      once, before its first physics step or frame hook
///   FixedUpdate every physics step;  Update every frame
///   pointer, UI and trigger hooks as the events arrive;  OnDestroy when it dies
/// An exception escaping a hook is logged and ends that hook only.
#include <memory>
#include <string>

#include "platform/core/Object.h"
#include "platform/core/Routine.h"

namespace platform {

class SceneObject;
class BoxShape;
struct CloneMap;

class Component : public Object {
  public:
    Component() = default;
    Component(const Component& other) : Object(other), enabled_(other.enabled_) {}
    Component& operator=(const Component&) = delete;
    ~Component() override = default;

    /// The object this component is attached to. Throws once the component is detached/destroyed.
    SceneObject& Obj() const;
    SceneObject* Owner() const { return owner_; }

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    /// Enabled, attached, and its object active in the hierarchy.
    bool IsActiveAndEnabled() const;

    /// Starts a routine owned by this component; its first step runs inside this call.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& handle);
    void StopAllRoutines();

    /// A copy of this component's values, for cloning live objects. Components that can be
    /// cloned say so with LNL_CLONEABLE(Type).
    virtual std::shared_ptr<Component> Clone() const;
    /// After a clone of a whole object tree: point references at the copies.
    virtual void OnCloned(const CloneMap&) {}

    /// Type name for messages.
    std::string TypeName() const;

    // Hooks.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The base versions only note that the type has no such hook, so the engine stops calling
    // it; an override that calls them would lose its hook.
    virtual void FixedUpdate() { hasFixedUpdate_ = false; }
    virtual void Update() { hasUpdate_ = false; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

    // Pointer on this object's touch area (a BoxShape on the same object).
    virtual void OnPointerDown() {}
    virtual void OnPointerDrag() {}
    virtual void OnPointerUp() {}
    /// The press that began on this object ended over it.
    virtual void OnPointerUpAsButton() {}
    virtual void OnPointerEnter() {}
    virtual void OnPointerExit() {}

    // UI element events (press begins on it; press and release on it).
    virtual void OnUiPress() {}
    virtual void OnUiClick() {}

    // Trigger areas of this object, or this object's shapes touching another's trigger area.
    virtual void OnTriggerEnter(BoxShape& /*other*/) {}
    virtual void OnTriggerStay(BoxShape& /*other*/) {}
    virtual void OnTriggerExit(BoxShape& /*other*/) {}

  private:
    friend class SceneObject;
    friend class Engine;
    SceneObject* owner_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool wasActive_ = false;  // OnEnable delivered and OnDisable not yet
    bool hasFixedUpdate_ = true;
    bool hasUpdate_ = true;
};

#define LNL_CLONEABLE(Type)                                         \
    std::shared_ptr<::platform::Component> Clone() const override { \
        return std::make_shared<Type>(*this);                       \
    }

}  // namespace platform
