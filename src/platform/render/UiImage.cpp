#include "platform/render/UiImage.h"

#include <cmath>

#include "platform/render/Painter.h"
#include "platform/render/RadialFill.h"
#include "platform/render/UiLayout.h"

namespace platform {

Quad PlacedQuad(const UiPlacement& pl, Rect local) {
    const Affine& m = pl.toPixels;
    const Vec2 scale = m.ScaleFactors();
    const Vec2 centre = m.Apply({local.x + local.w / 2, local.y + local.h / 2});
    // A negative scale on the element or an ancestor mirrors it.
    const bool mirrored = pl.toCanvas.Determinant() < 0;
    // A mirrored placement is a turn followed by a sideways mirror; the matrix's own angle is
    // that of its first column, which the mirror turned round, so the turn is half a circle off.
    const float turn = m.RotationDegrees() + (mirrored ? 180.f : 0.f);
    return {centre,
            {local.w * std::fabs(scale.x), local.h * std::fabs(scale.y)},
            turn,
            mirrored,
            false};
}

void UiImage::DrawPart(Painter& painter, const UiPlacement& pl, Rect part, Rect source) {
    const Quad q = PlacedQuad(pl, part);
    if (!sprite.Empty())
        painter.DrawSprite(sprite, q, color, source);
    else if (cornerRadius > 0)
        painter.FillRoundedQuad(q, cornerRadius * std::fabs(pl.toPixels.ScaleFactors().x), color);
    else
        painter.FillQuad(q, color);
}

void UiImage::DrawRadial(Painter& painter, const UiPlacement& pl, Rect r) {
    static constexpr float kOriginDegrees[4] = {180, 90, 0, 270};  // bottom, right, top, left
    const float start = kOriginDegrees[((fillOrigin % 4) + 4) % 4];
    std::vector<Vertex> pts;
    for (Vec2 uv : RadialFillPolygon(fillAmount, start, fillClockwise))
        pts.push_back({pl.toPixels.Apply({r.x + uv.x * r.w, r.y + (1 - uv.y) * r.h}), color, uv});
    painter.FillFan(pts, {sprite.Empty() ? nullptr : &sprite, false});
}

void UiImage::DrawUi(Painter& painter, const UiPlacement& pl) {
    Rect r = pl.rect;
    if (r.w <= 0 || r.h <= 0 || color.a <= 0) return;
    if (preserveAspect && !sprite.Empty()) {
        const float aspect = sprite.Aspect();
        if (r.w / r.h > aspect) {
            const float w = r.h * aspect;
            r = {r.x + (r.w - w) / 2, r.y, w, r.h};
        } else {
            const float h = r.w / aspect;
            r = {r.x, r.y + (r.h - h) / 2, r.w, h};
        }
    }
    if (type == ImageType::Simple) return DrawPart(painter, pl, r, {0, 0, 1, 1});
    const float f = Clamp01(fillAmount);
    if (f <= 0) return;
    switch (fillMethod) {
        case FillMethod::Horizontal:
            if (fillOrigin == 1)
                return DrawPart(painter, pl, {r.x + r.w * (1 - f), r.y, r.w * f, r.h},
                                {1 - f, 0, f, 1});
            return DrawPart(painter, pl, {r.x, r.y, r.w * f, r.h}, {0, 0, f, 1});
        case FillMethod::Vertical:
            if (fillOrigin == 1)
                return DrawPart(painter, pl, {r.x, r.y + r.h * (1 - f), r.w, r.h * f},
                                {0, 0, 1, f});
            return DrawPart(painter, pl, {r.x, r.y, r.w, r.h * f}, {0, 1 - f, 1, f});
        case FillMethod::Radial360:
            return DrawRadial(painter, pl, r);
    }
}

}  // namespace platform
