#include "platform/render/UiText.h"

#include <algorithm>
#include <cmath>

#include "platform/render/Painter.h"
#include "platform/render/UiLayout.h"

namespace platform {

namespace {

float textScale = 1;

// The largest size from `scaled` down to `base` at which the text stays inside `box`, in a few
// steps (each size is laid out once and cached by the painter).
float FittingSize(Painter& painter, TextRequest req, Vec2 box, float base, float scaled) {
    constexpr int kSteps = 4;
    for (int i = 0; i < kSteps; ++i) {
        req.pixelSize = scaled - (scaled - base) * float(i) / kSteps;
        const Vec2 size = painter.MeasureText(req, box.x);
        if (size.x <= box.x + 0.5f && size.y <= box.y + 0.5f) return req.pixelSize;
    }
    return base;
}

}  // namespace

float UiText::TextScale() {
    return textScale;
}

void UiText::SetTextScale(float scale) {
    if (std::isnan(scale)) return;
    textScale = std::clamp(scale, 1.f, kMaxTextScale);
}

void UiText::DrawUi(Painter& painter, const UiPlacement& pl) {
    if (text.empty() || color.a <= 0) return;
    const Quad box = PlacedQuad(pl, pl.rect);
    // Texts are rasterised at their final pixel size (scaled with the element), so they stay
    // sharp on every screen.
    const Vec2 s = pl.toPixels.ScaleFactors();
    const float k = (std::fabs(s.x) + std::fabs(s.y)) / 2;
    TextRequest req;
    req.text = text;
    req.pixelSize = fontSize * k;
    req.color = color;
    req.align = alignment;
    req.wrap = wrap;
    req.bold = bold;
    req.richText = richText;
    req.lineSpacing = lineSpacing;
    req.outline = outline;
    req.outline.width = outline.width * k;
    req.shadow = shadow;
    req.shadow.offset = shadow.offset * k;
    if (textScale > 1)
        req.pixelSize =
            FittingSize(painter, req, box.size, req.pixelSize, req.pixelSize * textScale);
    painter.DrawText(req, {box.centre, box.size, box.angleCw});
}

}  // namespace platform
