#pragma once
/// Writes a clip's values at a time onto an object and the children its tracks address.
/// Colour, alpha, sprite and float tracks go through the AnimatableTarget on the addressed
/// object. A track the scene cannot take (a missing child, no drawing component, a property
/// the component lacks) is skipped and reported through `problem` with its index, for the
/// caller to log once; it is looked for again on the next write, so a child added later is
/// animated from then on.
/// Each animator keeps its own ClipPose: it remembers, per track of the clip it last wrote,
/// the child found and its drawing component, so that every frame does not search again.
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/anim/AnimationClip.h"
#include "platform/core/Ref.h"

namespace platform {

class AnimatableTarget;
class Component;
class SceneObject;

using PoseProblem = std::function<void(size_t track, const std::string& message)>;

class ClipPose {
  public:
    void Apply(const std::shared_ptr<const AnimationClip>& clip, double timeSeconds,
               SceneObject& root, const PoseProblem& problem);
    /// Forgets every binding (a cloned animator finds its own children).
    void Forget() { *this = ClipPose(); }

  private:
    // Where one track writes. The object is kept while it lives and still sits at the track's
    // path under the root, each step by the path's name; the component while it lives on that
    // object (components are only ever appended, so it stays the first drawing one). Anything
    // else is looked up again.
    struct Binding {
        Ref<SceneObject> object;  // unused for the root itself
        Ref<Component> component;
        AnimatableTarget* target = nullptr;  // `component` as a target, while it lives
        bool samePathAsPrevious = false;     // as the track before it
    };
    SceneObject* ObjectFor(Binding& binding, const AnimationTrack& track, SceneObject& root);
    void ApplyTrack(size_t index, const AnimationTrack& track, double t, SceneObject& obj,
                    const PoseProblem& problem);
    void WriteToTarget(size_t index, const AnimationTrack& track, double t, SceneObject& obj,
                       const PoseProblem& problem);

    std::shared_ptr<const AnimationClip> clip_;  // the clip `bindings_` were made for
    std::vector<Binding> bindings_;              // per track of `clip_`
};

}  // namespace platform
