#include "platform/render/TrailDrawer.h"

#include <algorithm>
#include <cmath>

#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/device/QualitySettings.h"
#include "platform/render/Painter.h"
#include "platform/render/WorldView.h"

namespace platform {

void TrailDrawer::Sample(double now) {
    if (!Owner()) return;
    while (!points_.empty() && now - points_.front().at > time) points_.pop_front();
    if (!emitting) return;
    const Vec2 here = Owner()->Position().XY();
    const float spacing = minVertexDistance * QualitySettings::TrailSpacing();
    if (points_.empty() || Vec2::Distance(points_.back().position, here) >= spacing)
        points_.push_back({here, now});
}

Rect TrailDrawer::WorldBounds() const {
    if (points_.empty()) return {};
    Vec2 lo = points_.front().position, hi = lo;
    for (auto& p : points_) {
        lo = {std::min(lo.x, p.position.x), std::min(lo.y, p.position.y)};
        hi = {std::max(hi.x, p.position.x), std::max(hi.y, p.position.y)};
    }
    const float w = std::max(startWidth, endWidth) / 2;
    return {lo.x - w, lo.y - w, hi.x - lo.x + 2 * w, hi.y - lo.y + 2 * w};
}

void TrailDrawer::Draw(Painter& painter, const WorldView& view) {
    const double now = Time::Now();
    Sample(now);
    // The ribbon runs from the object (the live head) back through the noted points.
    std::vector<Point> path;
    if (emitting && Owner()) path.push_back({Owner()->Position().XY(), now});
    for (auto it = points_.rbegin(); it != points_.rend(); ++it)
        if (path.empty() || Vec2::Distance(path.back().position, it->position) > 1e-5f)
            path.push_back(*it);
    if (path.size() < 2 || time <= 0) return;

    const float ppu = view.PixelsPerUnit();
    std::vector<Vertex> verts;
    std::vector<int> idx;
    verts.reserve(path.size() * 2);
    for (size_t i = 0; i < path.size(); ++i) {
        const Vec2 prev = path[i > 0 ? i - 1 : i].position;
        const Vec2 next = path[i + 1 < path.size() ? i + 1 : i].position;
        Vec2 dir = next - prev;
        const float len = dir.Length();
        dir = len > 0 ? dir / len : Vec2{1, 0};
        const float u = Clamp01(float((now - path[i].at) / time));
        const float half = Lerp(startWidth, endWidth, u) / 2;
        const Color c = Color::Lerp(startColor, endColor, u);
        const Vec2 normal{-dir.y * half, dir.x * half};
        const Vec2 p = path[i].position;
        verts.push_back({view.ToPixel(p + normal), c, {}});
        verts.push_back({view.ToPixel(p - normal), c, {}});
        if (i > 0) {
            const int a = int(2 * (i - 1));
            idx.insert(idx.end(), {a, a + 1, a + 2, a + 1, a + 3, a + 2});
        }
    }
    painter.DrawTriangles(verts, idx);
    if (roundHead && emitting && startWidth > 0)
        painter.FillCircle(view.ToPixel(path.front().position), startWidth / 2 * ppu, startColor);
}

}  // namespace platform
