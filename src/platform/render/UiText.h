#pragma once
/// A UI text inside its UI rectangle: font size in canvas units, colour, alignment in the
/// rectangle, wrapping at its width, line spacing, bold, an outline and a drop shadow, and the
/// colour markup of TextMarkup.h (the text's colour applies outside the tags). Texts are not
/// raycast targets by default, so a label never takes a press from the button under it.
/// A text scale above 1 (the player's larger-text setting) draws every UI text larger, as large
/// as still fits its rectangle, and never smaller than its own size.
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

    /// For every UI text of the program: 1 (as designed) to kMaxTextScale; held within them.
    static constexpr float kMaxTextScale = 1.6f;
    static float TextScale();
    static void SetTextScale(float scale);

    LNL_CLONEABLE(UiText)
};

}  // namespace platform
