#include "platform/render/ShapeDisplay.h"

#include <cmath>

#include "platform/core/SceneObject.h"
#include "platform/render/Painter.h"
#include "platform/render/WorldView.h"

namespace platform {

Rect ShapeDisplay::WorldBounds() const {
    if (!Owner()) return {};
    const Vec3 s = Owner()->LossyScale();
    const Vec2 c = Owner()->Position().XY();
    const float w = size.x * std::fabs(s.x), h = size.y * std::fabs(s.y);
    const float r = std::sqrt(w * w + h * h) / 2;  // covers any turn
    return {c.x - r, c.y - r, 2 * r, 2 * r};
}

void ShapeDisplay::Draw(Painter& painter, const WorldView& view) {
    if (!Owner()) return;
    const Vec3 s = Owner()->LossyScale();
    const float ppu = view.PixelsPerUnit();
    const Vec2 centre = view.ToPixel(Owner()->Position().XY());
    const Quad q{centre,
                 {size.x * std::fabs(s.x) * ppu, size.y * std::fabs(s.y) * ppu},
                 -Owner()->RotationZ()};
    switch (shape) {
        case ShapeKind::Rectangle:
            painter.FillQuad(q, color);
            break;
        case ShapeKind::RoundedRectangle:
            painter.FillRoundedQuad(q, cornerRadius * ppu * std::fabs(s.x), color);
            break;
        case ShapeKind::Circle:
            painter.FillCircle(centre, size.x * ppu * (std::fabs(s.x) + std::fabs(s.y)) / 4, color);
            break;
    }
}

}  // namespace platform
