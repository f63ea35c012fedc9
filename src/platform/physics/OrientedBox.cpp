#include "platform/physics/OrientedBox.h"

#include <cmath>

namespace platform {

Vec2 OrientedBox::ToLocal(Vec2 world) const {
    const Vec2 d = world - centre;
    if (angleRadians == 0) return d;  // most areas are upright: same result, no trigonometry
    const float c = std::cos(angleRadians), s = std::sin(angleRadians);
    return {c * d.x + s * d.y, -s * d.x + c * d.y};
}

bool OrientedBox::Contains(Vec2 point) const {
    const Vec2 p = ToLocal(point);
    return std::fabs(p.x) <= halfExtents.x && std::fabs(p.y) <= halfExtents.y;
}

std::optional<std::pair<float, float>> OrientedBox::Clip(Vec2 from, Vec2 to) const {
    // Liang-Barsky in the box's own frame: the segment is clipped against each slab in turn.
    const Vec2 a = ToLocal(from), d = ToLocal(to) - a;
    float t0 = 0, t1 = 1;
    auto slab = [&](float p, float q) {
        if (p == 0) return q >= 0;  // parallel to the slab: inside it or never
        const float r = q / p;
        if (p < 0) {
            if (r > t0) t0 = r;
        } else if (r < t1) {
            t1 = r;
        }
        return t0 <= t1;
    };
    const bool hit = slab(-d.x, a.x + halfExtents.x) && slab(d.x, halfExtents.x - a.x) &&
                     slab(-d.y, a.y + halfExtents.y) && slab(d.y, halfExtents.y - a.y);
    if (!hit) return std::nullopt;
    return std::make_pair(t0, t1);
}

}  // namespace platform
