#pragma once
/// Which objects the pointer is over, and the enter / exit hooks as that changes. An object is
/// over while any of its touch areas holds the pointer, whatever lies in front of it. A move is
/// followed along its straight path from one sample to the next, exactly: every area the path
/// crosses is entered and left in the order the pointer passed, however small or fast.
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

  private:
    void Enter(SceneObject& object);
    void Exit(SceneObject& object);
    std::vector<Ref<SceneObject>> over_;  // in the order they were entered
};

}  // namespace platform
