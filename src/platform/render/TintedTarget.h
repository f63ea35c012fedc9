#pragma once
/// The animatable colour that every tinted drawing component shares: `color` (tint and alpha),
/// read and written by animators through AnimatableTarget.
#include "platform/anim/AnimatableTarget.h"
#include "platform/core/Math.h"

namespace platform {

class TintedTarget : public AnimatableTarget {
  public:
    Color color = Color::White();

    Color AnimatedColor() const override { return color; }
    bool SetAnimatedColor(Color c) override {
        color = c;
        return true;
    }
};

}  // namespace platform
