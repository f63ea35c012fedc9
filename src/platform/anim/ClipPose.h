#pragma once
/// Writes a clip's values at a time onto an object and the children its tracks address.
/// Colour, alpha, sprite and float tracks go through the AnimatableTarget on the addressed
/// object. A track the scene cannot take (a missing child, no drawing component, a property
/// the component lacks) is skipped and reported through `problem` with its index, for the
/// caller to log once.
#include <cstddef>
#include <functional>
#include <string>

#include "platform/anim/AnimationClip.h"

namespace platform {

class SceneObject;

using PoseProblem = std::function<void(size_t track, const std::string& message)>;

void ApplyClipPose(const AnimationClip& clip, double timeSeconds, SceneObject& root,
                   const PoseProblem& problem);

}  // namespace platform
