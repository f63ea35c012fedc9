#pragma once
/// A non-owning reference to a scene object or component. It compares equal to none (nullptr)
/// once its target is destroyed, exactly as a destroyed engine object does. Store these across
/// frames, never raw pointers.
#include <cstddef>
#include <memory>

#include "platform/core/Object.h"

namespace platform {

template <class T>
class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) { Reset(target); }
    Ref(T& target) { Reset(&target); }
    template <class U>
    Ref(const Ref<U>& other) : weak_(other.weak_), object_(other.object_), raw_(other.raw_) {}

    void Reset(T* target = nullptr) {
        raw_ = target;
        object_ = target;
        weak_ = target ? static_cast<const Object*>(target)->WeakSelf() : std::weak_ptr<Object>();
    }

    /// The target, or nullptr when it is none or destroyed.
    T* Get() const {
        // Objects live and die on the game's one thread, so "not expired" stays true while we
        // look: no need to lock (two atomic operations) on every check.
        if (!raw_ || weak_.expired()) return nullptr;
        return object_->IsDestroyed() ? nullptr : raw_;
    }
    /// The address it was given, whether the target still lives or not: for comparing only,
    /// where the target is known to live (a new object may take a gone one's address).
    const T* Address() const { return raw_; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }
    template <class U>
    bool operator==(const Ref<U>& o) const {
        return Get() == o.Get();
    }
    bool operator==(const T* p) const { return Get() == p; }

  private:
    template <class U>
    friend class Ref;
    std::weak_ptr<Object> weak_;
    const Object* object_ = nullptr;  // raw_ as an Object, usable where T is only declared
    T* raw_ = nullptr;
};

/// A static slot (`Instance`, `FindMe()`, `Controller`): shares ownership, so the component it
/// holds stays readable as inert data after its scene is gone, until a later one takes the slot.
template <class T>
class StaticSlot {
  public:
    void Set(T* instance) { held_ = instance ? instance->template Share<T>() : nullptr; }
    void Clear() { held_.reset(); }
    /// The held instance, live or not; nullptr only when nothing ever took the slot.
    T* Get() const { return held_.get(); }
    T* operator->() const { return held_.get(); }
    /// Whether the holder is set and its scene object still lives.
    bool IsLive() const { return held_ && !held_->IsDestroyed(); }

  private:
    std::shared_ptr<T> held_;
};

}  // namespace platform
