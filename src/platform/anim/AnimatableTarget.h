#pragma once
/// What an animation clip may change on a drawing component besides the transform: its colour
/// (tint and alpha), its sprite (an SVG file name) and named float properties (for example the
/// pie clock's "_Angle"). A drawing component that wants to be animated derives from this as
/// well as from Component; an animator finds it on the addressed object with
/// `Get<AnimatableTarget>()`.
/// Each setter returns false when the target has no such property, so that the animator can
/// tell the scene author once instead of silently animating nothing.
#include <string>
#include <string_view>

#include "platform/core/Math.h"

namespace platform {

class AnimatableTarget {
  public:
    virtual ~AnimatableTarget() = default;

    /// The colour now shown; an alpha-only or rgb-only track keeps the other channels from it.
    virtual Color AnimatedColor() const { return Color::White(); }
    virtual bool SetAnimatedColor(Color /*color*/) { return false; }
    virtual bool SetAnimatedSprite(const std::string& /*fileName*/) { return false; }
    virtual bool SetAnimatedFloat(std::string_view /*property*/, float /*value*/) { return false; }
};

}  // namespace platform
