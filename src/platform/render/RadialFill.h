#pragma once
/// The part of a square swept by a hand turning about its centre: how pie clocks and radial
/// image fills are cut. Points are in the unit square (0..1, origin top-left, y down); angles
/// are degrees clockwise from 12 o'clock.
#include <vector>

#include "platform/core/Math.h"

namespace platform {

/// The fan polygon: the centre first, then the square's boundary from `startDegrees` over
/// `fraction` of a turn (clamped to 0..1), clockwise or not. Empty when nothing is swept.
std::vector<Vec2> RadialFillPolygon(float fraction, float startDegrees, bool clockwise);

}  // namespace platform
