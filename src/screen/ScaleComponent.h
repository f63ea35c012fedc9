#pragma once
/// Scales its object by the screen's shape against a reference shape: each enabled axis of the
/// local scale is multiplied by reference / ratio, so a wider screen shrinks the object and a
/// narrower one enlarges it. `ratio` is width / height rounded to two decimals. With
/// `ignoreRatioMaior`, screens at least as wide as the reference leave the object alone.
/// Applied at creation, and again from the scale it had then whenever the window changes size.
#include "foundation/Vocabulario.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"

class ScaleComponent : public platform::Component {
  public:
    using AspectRatio = ScaleComponentAspectRatio;

    AspectRatio aspectRatioDefault = AspectRatio::_16x10;
    bool eixoX = true, eixoY = true, eixoZ = false;
    bool ignoreRatioMaior = false;
    float ratio = 0;  // computed at creation

    /// n written with two decimals (rounded) and read back.
    static float Format(double n);

    void Awake() override;
    void Update() override;
    void Scale();
    bool IgnoreThisRario() const;

    LNL_CLONEABLE(ScaleComponent)

  private:
    void Mede();
    platform::Vec3 escalaOriginal_{1, 1, 1};
    platform::Vec2 telaVista_{-1, -1};
};
