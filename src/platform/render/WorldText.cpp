#include "platform/render/WorldText.h"

#include <cmath>

#include "platform/core/SceneObject.h"
#include "platform/render/Painter.h"
#include "platform/render/WorldView.h"

namespace platform {

Rect WorldText::WorldBounds() const {
    if (!Owner()) return {};
    const Vec2 c = Owner()->Position().XY();
    // Before its first draw the size is unknown: a generous guess keeps it from being culled.
    const Vec2 s = lastSize_.x > 0 ? lastSize_ : Vec2{fontSize * 20, fontSize * 4};
    const float r = std::sqrt(s.x * s.x + s.y * s.y);
    return {c.x - r, c.y - r, 2 * r, 2 * r};
}

void WorldText::Draw(Painter& painter, const WorldView& view) {
    if (!Owner() || text.empty()) return;
    const Vec3 s = Owner()->LossyScale();
    const float scale = (std::fabs(s.x) + std::fabs(s.y)) / 2;
    const float ppu = view.PixelsPerUnit() * scale;
    TextRequest req;
    req.text = text;
    req.pixelSize = fontSize * ppu;
    req.color = color;
    req.align = alignment;
    req.bold = bold;
    req.wrap = wrapWidth > 0;
    req.lineSpacing = lineSpacing;
    req.outline = outline;
    req.outline.width = outline.width * ppu;
    req.shadow = shadow;
    req.shadow.offset = shadow.offset * ppu;
    const Vec2 block = painter.MeasureText(req, wrapWidth * ppu);
    if (block.x <= 0) return;
    lastSize_ = block / ppu;
    const float angle = -Owner()->RotationZ();
    const Vec2 offset{(0.5f - HorizontalFactor(alignment)) * block.x,
                      (0.5f - VerticalFactor(alignment)) * block.y};
    const float r = angle * kDegToRad;
    const Vec2 turned{offset.x * std::cos(r) - offset.y * std::sin(r),
                      offset.x * std::sin(r) + offset.y * std::cos(r)};
    const Vec2 anchor = view.ToPixel(Owner()->Position().XY());
    painter.DrawText(req, {anchor + turned, block, angle});
}

}  // namespace platform
