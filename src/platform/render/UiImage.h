#pragma once
/// A UI image: a sprite (or, without one, a flat rectangle with optional round corners) filling
/// its UI rectangle, tinted by its colour. A Filled image shows only `fillAmount` (0..1) of
/// itself: from one side (Horizontal, Vertical) or swept like a clock hand (Radial360, from
/// `fillOrigin`, clockwise by default). `preserveAspect` fits the sprite inside the rectangle.
#include "platform/render/Sprite.h"
#include "platform/render/UiGraphic.h"

namespace platform {

enum class ImageType { Simple, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };
/// Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial360: 0 bottom, 1 right,
/// 2 top, 3 left.
using FillOrigin = int;

class UiImage : public UiGraphic {
  public:
    Sprite sprite;
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    FillOrigin fillOrigin = 0;
    float fillAmount = 1;
    bool fillClockwise = true;
    bool preserveAspect = false;
    float cornerRadius = 0;  // canvas units, for images without a sprite

    void SetSprite(const Sprite& s) { sprite = s; }
    void SetFillAmount(float f) { fillAmount = Clamp01(f); }
    // Animation: also the sprite file and "fillAmount".
    bool SetAnimatedSprite(const std::string& file) override {
        sprite.file = file;
        return true;
    }
    bool SetAnimatedFloat(std::string_view property, float value) override {
        if (property != "fillAmount") return false;
        SetFillAmount(value);
        return true;
    }

    void DrawUi(Painter& painter, const UiPlacement& placement) override;

    LNL_CLONEABLE(UiImage)

  private:
    void DrawRadial(Painter& painter, const UiPlacement& placement, Rect r);
    void DrawPart(Painter& painter, const UiPlacement& placement, Rect part, Rect source);
};

}  // namespace platform
