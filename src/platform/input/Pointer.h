#pragma once
/// The primary pointer of the running engine (left mouse button or first finger), as the input
/// system's dispatch left it this frame. Positions are screen pixels, bottom-left origin, y up.
/// Without an input system: never held, at the origin.
#include "platform/core/Math.h"

namespace platform {

class Camera;

class Pointer {
  public:
    static bool IsHeld();
    /// A mouse over the window, or a finger down.
    static bool IsPresent();
    static Vec2 Position();
    static bool PressedThisFrame();
    static bool ReleasedThisFrame();
    /// Where the pointer is in the world seen by `camera` (z = 0).
    static Vec3 WorldPosition(const Camera& camera);
};

}  // namespace platform
