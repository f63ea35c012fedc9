#include "platform/render/UiText.h"

#include <cmath>

#include "platform/render/Painter.h"
#include "platform/render/UiLayout.h"

namespace platform {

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
    painter.DrawText(req, {box.centre, box.size, box.angleCw});
}

}  // namespace platform
