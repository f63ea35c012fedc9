#pragma once
/// Which objects the pointer is over, and the enter / exit hooks as that changes. An object is
/// over while any of its touch areas holds the pointer, whatever lies in front of it. A move is
/// followed along its straight path from one sample to the next, exactly: every area the path
/// crosses is entered and left in the order the pointer passed, however small or fast.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/input/TouchAreas.h"

namespace platform {

class PointerHover {
  public:
    /// The pointer is at `world` (it appeared there, or the areas moved under it).
    void JumpTo(const TouchAreas& areas, Vec2 world);
    /// The pointer went straight from `from` to `to`.
    void MoveAlong(const TouchAreas& areas, Vec2 from, Vec2 to);
    /// The pointer is gone (a finger lifted): every object it was over is left.
    void Leave();
    /// Forgets every object without hooks (their scene is going away).
    void Forget() { over_.clear(); }
    bool IsOver(const SceneObject& object) const;
    /// How many enter and exit hooks were sent so far: game code ran when this changed.
    uint64_t HooksSent() const { return hooksSent_; }

  private:
    struct Crossing {
        float t;
        int delta;  // +1 into an area, -1 out of it
        size_t object;
    };
    /// Whether `held` is `object`, alive: compares addresses first, which costs nothing.
    static bool Is(const Ref<SceneObject>& held, const SceneObject& object) {
        return held.Address() == &object && held.Get();
    }
    void Enter(SceneObject& object);
    void Exit(SceneObject& object);
    size_t IndexOnPath(SceneObject& object);

    std::vector<Ref<SceneObject>> over_;  // in the order they were entered
    uint64_t hooksSent_ = 0;
    // Room reused from move to move, emptied after each so that no reference outlives it.
    std::vector<SceneObject*> underNow_;  // read before any hook runs
    std::vector<Ref<SceneObject>> under_, was_, onPath_;
    std::vector<int> inside_;  // per object on the path: how many of its areas hold the pointer
    std::vector<Crossing> crossings_;
};

}  // namespace platform
