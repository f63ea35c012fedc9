#include "platform/render/RadialFill.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// Where a ray from the centre at `degrees` (clockwise from up) leaves the unit square.
Vec2 Boundary(double degrees) {
    const double r = degrees * kPi / 180.0;
    const double dx = std::sin(r), dy = -std::cos(r);
    const double t = 0.5 / std::max(std::fabs(dx), std::fabs(dy));
    return {float(0.5 + dx * t), float(0.5 + dy * t)};
}

}  // namespace

std::vector<Vec2> RadialFillPolygon(float fraction, float startDegrees, bool clockwise) {
    fraction = Clamp01(fraction);
    if (fraction <= 0) return {};
    const double sweep = 360.0 * fraction * (clockwise ? 1 : -1);
    const double from = startDegrees, to = from + sweep;
    std::vector<Vec2> pts{{0.5f, 0.5f}, Boundary(from)};
    // Corners lie at 45 + 90k degrees; take those strictly inside the sweep, in sweep order.
    const double lo = std::min(from, to), hi = std::max(from, to);
    std::vector<double> corners;
    for (double c = std::floor((lo - 45) / 90) * 90 + 45; c < hi; c += 90)
        if (c > lo) corners.push_back(c);
    if (!clockwise) std::reverse(corners.begin(), corners.end());
    for (double c : corners) pts.push_back(Boundary(c));
    pts.push_back(Boundary(to));
    return pts;
}

}  // namespace platform
