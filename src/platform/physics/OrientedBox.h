#pragma once
/// A rectangle in the world, possibly turned: the shape of a touch area as the pointer sees it.
/// Edges count as inside, so a pointer resting exactly on an edge touches the area.
#include <optional>
#include <utility>

#include "platform/core/Math.h"

namespace platform {

struct OrientedBox {
    Vec2 centre;
    Vec2 halfExtents;
    float angleRadians = 0;

    bool Contains(Vec2 point) const;
    /// The stretch of the segment from..to that lies inside the box, as fractions of the way
    /// (0 at `from`, 1 at `to`, first <= second); none when the segment misses the box.
    std::optional<std::pair<float, float>> Clip(Vec2 from, Vec2 to) const;

  private:
    Vec2 ToLocal(Vec2 world) const;
};

}  // namespace platform
