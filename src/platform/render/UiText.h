#pragma once
/// A UI text inside its UI rectangle: font size in canvas units, colour, alignment in the
/// rectangle, wrapping at its width, line spacing, bold, an outline and a drop shadow, and the
/// colour markup of TextMarkup.h (the text's colour applies outside the tags). Texts are not
/// raycast targets by default, so a label never takes a press from the button under it.
#include <string>

#include "platform/render/TextStyle.h"
#include "platform/render/UiGraphic.h"

namespace platform {

class UiText : public UiGraphic {
  public:
    std::string text;
    float fontSize = 32;  // canvas units
    TextAlign alignment = TextAlign::MiddleCenter;
    bool wrap = true;
    bool bold = false;
    bool richText = true;
    float lineSpacing = 1;
    TextOutline outline;  // width in canvas units
    TextShadow shadow;    // offset in canvas units

    UiText() {
        color = Color::Black();
        raycastTarget = false;
    }
    void SetText(std::string t) { text = std::move(t); }

    void DrawUi(Painter& painter, const UiPlacement& placement) override;

    LNL_CLONEABLE(UiText)
};

}  // namespace platform
