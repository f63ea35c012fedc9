#pragma once
/// The base of everything a scene owns (objects and components): knows whether it has been
/// destroyed, and hands out shared ownership of itself for static slots and references.
#include <memory>

namespace platform {

class Object {
  public:
    virtual ~Object() = default;
    bool IsDestroyed() const { return destroyed_; }

    /// Shared ownership of this object as T; an object that a static slot holds this way outlives
    /// its scene as inert data.
    template <class T>
    std::shared_ptr<T> Share() {
        auto self = self_.lock();
        return self ? std::shared_ptr<T>(self, static_cast<T*>(this)) : nullptr;
    }
    std::weak_ptr<Object> WeakSelf() const { return self_; }

  protected:
    Object() = default;
    Object(const Object&) {}  // a copy is a new, live object
    Object& operator=(const Object&) { return *this; }

  private:
    friend class Engine;
    friend class SceneObject;
    friend class Scene;
    bool destroyed_ = false;
    std::weak_ptr<Object> self_;
};

}  // namespace platform
