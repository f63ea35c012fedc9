#include "platform/render/SpriteDisplay.h"

#include <cmath>

#include "platform/core/SceneObject.h"
#include "platform/render/Painter.h"
#include "platform/render/WorldView.h"

namespace platform {

Vec2 SpriteDisplay::WorldSize() const {
    const Vec2 size = sprite.WorldSize();
    const Vec3 s = Owner() ? Owner()->LossyScale() : Vec3::One();
    return {size.x * std::fabs(s.x), size.y * std::fabs(s.y)};
}

Rect SpriteDisplay::WorldBounds() const {
    if (!Owner() || sprite.Empty()) return {};
    const Vec2 size = sprite.WorldSize();
    // The four corners through the object's transform; their box holds any turn.
    const Vec2 lo{-sprite.pivot.x * size.x, -sprite.pivot.y * size.y};
    const Vec2 hi = lo + size;
    Vec2 mn{1e30f, 1e30f}, mx{-1e30f, -1e30f};
    for (Vec2 c : {lo, Vec2{hi.x, lo.y}, hi, Vec2{lo.x, hi.y}}) {
        const Vec2 w = Owner()->TransformPoint(c);
        mn = {std::fmin(mn.x, w.x), std::fmin(mn.y, w.y)};
        mx = {std::fmax(mx.x, w.x), std::fmax(mx.y, w.y)};
    }
    return {mn.x, mn.y, mx.x - mn.x, mx.y - mn.y};
}

void SpriteDisplay::Draw(Painter& painter, const WorldView& view) {
    if (sprite.Empty() || !Owner()) return;
    const Vec2 size = sprite.WorldSize();
    if (size.x <= 0 || size.y <= 0) return;
    const Vec3 scale = Owner()->LossyScale();
    // A flip mirrors the art about the pivot (the object's origin); the object's own scale,
    // negative or not, is applied by TransformPoint.
    const Vec2 p = sprite.pivot;
    const Vec2 centreLocal{(flipX ? p.x - 0.5f : 0.5f - p.x) * size.x,
                           (flipY ? p.y - 0.5f : 0.5f - p.y) * size.y};
    const bool mirrorX = flipX != (scale.x < 0), mirrorY = flipY != (scale.y < 0);
    const Vec2 centre = view.ToPixel(Owner()->TransformPoint(centreLocal));
    const float ppu = view.PixelsPerUnit();
    Quad q{centre,
           {size.x * std::fabs(scale.x) * ppu, size.y * std::fabs(scale.y) * ppu},
           -Owner()->RotationZ(),
           mirrorX,
           mirrorY};
    painter.DrawSprite(sprite, q, color, {0, 0, 1, 1});
}

}  // namespace platform
