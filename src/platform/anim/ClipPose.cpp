#include "platform/anim/ClipPose.h"

#include "platform/anim/AnimatableTarget.h"
#include "platform/core/SceneObject.h"

namespace platform {

namespace {

void WriteVector(Vec3& v, const std::array<float, 4>& value, int channels) {
    v.x = value[0];
    v.y = value[1];
    if (channels == 3) v.z = value[2];
}

AnimatableTarget* TargetOf(SceneObject& obj, const Component*& component) {
    for (auto& c : obj.Components()) {
        if (c->IsDestroyed()) continue;
        if (auto* t = dynamic_cast<AnimatableTarget*>(c.get())) {
            component = c.get();
            return t;
        }
    }
    return nullptr;
}

// Colour, alpha, sprite and float tracks: true when the target took the value.
bool WriteToTarget(const AnimationTrack& tr, double t, SceneObject& obj, const PoseProblem& problem,
                   size_t index) {
    const Component* component = nullptr;
    AnimatableTarget* target = TargetOf(obj, component);
    if (!target) {
        problem(index, "'" + obj.Name() + "' has no drawing component to take the " +
                           tr.Describe() + ": add one or drop the track");
        return false;
    }
    const auto v = tr.Sample(t);
    bool took = false;
    switch (tr.Property()) {
        case AnimatedProperty::Color:
            took = target->SetAnimatedColor(Color{v[0], v[1], v[2], v[3]});
            break;
        case AnimatedProperty::Alpha: {
            Color c = target->AnimatedColor();
            c.a = v[0];
            took = target->SetAnimatedColor(c);
            break;
        }
        case AnimatedProperty::Sprite:
            took = target->SetAnimatedSprite(tr.SampleText(t));
            break;
        default:
            took = target->SetAnimatedFloat(tr.FloatName(), v[0]);
            break;
    }
    if (!took)
        problem(index, "'" + obj.Name() + "' (" + component->TypeName() + ") cannot take the " +
                           tr.Describe() + ": animate a component that has it");
    return took;
}

void ApplyTrack(const AnimationTrack& tr, double t, SceneObject& obj, const PoseProblem& problem,
                size_t index) {
    switch (tr.Property()) {
        case AnimatedProperty::LocalPosition:
            WriteVector(obj.localPosition, tr.Sample(t), tr.Channels());
            break;
        case AnimatedProperty::LocalScale:
            WriteVector(obj.localScale, tr.Sample(t), tr.Channels());
            break;
        case AnimatedProperty::RotationZ:
            obj.localEuler.z = tr.Sample(t)[0];
            break;
        case AnimatedProperty::Active: {
            const bool active = tr.Sample(t)[0] != 0;
            if (obj.ActiveSelf() != active) obj.SetActive(active);
            break;
        }
        default:
            WriteToTarget(tr, t, obj, problem, index);
            break;
    }
}

}  // namespace

void ApplyClipPose(const AnimationClip& clip, double t, SceneObject& root,
                   const PoseProblem& problem) {
    const auto& tracks = clip.Tracks();
    for (size_t i = 0; i < tracks.size(); ++i) {
        const AnimationTrack& tr = tracks[i];
        if (tr.Keys().empty()) continue;
        SceneObject* obj = tr.Path().empty() ? &root : root.Find(tr.Path());
        if (!obj) {
            problem(i, "no child '" + tr.Path() + "' under '" + root.Name() + "' for the " +
                           tr.Describe() + ": fix the path or add the child");
            continue;
        }
        ApplyTrack(tr, t, *obj, problem, i);
    }
}

}  // namespace platform
