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

AnimatableTarget* TargetOf(SceneObject& obj, Component*& component) {
    for (auto& c : obj.Components()) {
        if (c->IsDestroyed()) continue;
        if (auto* t = dynamic_cast<AnimatableTarget*>(c.get())) {
            component = c.get();
            return t;
        }
    }
    return nullptr;
}

bool IsTransform(AnimatedProperty p) {
    return p == AnimatedProperty::LocalPosition || p == AnimatedProperty::LocalScale ||
           p == AnimatedProperty::RotationZ;
}

// Whether `obj` is still what SceneObject::Find(path) reached from `root`: the path's names,
// last first, up its parents, ending right under `root`.
bool StillAt(const SceneObject& obj, std::string_view path, const SceneObject& root) {
    const SceneObject* at = &obj;
    for (;;) {
        const size_t slash = path.rfind('/');
        const std::string_view name =
            slash == std::string_view::npos ? path : path.substr(slash + 1);
        if (at->Name() != name) return false;
        at = at->Parent();
        if (!at) return false;
        if (slash == std::string_view::npos) return at == &root;
        path = path.substr(0, slash);
    }
}

}  // namespace

void ClipPose::Apply(const std::shared_ptr<const AnimationClip>& clip, double t, SceneObject& root,
                     const PoseProblem& problem) {
    const auto& tracks = clip->Tracks();
    if (clip != clip_ || bindings_.size() != tracks.size()) {
        clip_ = clip;
        bindings_.assign(tracks.size(), Binding{});
        for (size_t i = 1; i < tracks.size(); ++i)
            bindings_[i].samePathAsPrevious = tracks[i].Path() == tracks[i - 1].Path();
    }
    // The object the previous track wrote, while that write was a transform's and so ran no
    // code that could have moved or destroyed anything.
    SceneObject* previous = nullptr;
    // By index, and bounded by both lists: a track can switch objects on and off, and their
    // hooks may do anything, even make this animator write another clip.
    for (size_t i = 0; i < tracks.size() && i < bindings_.size(); ++i) {
        const AnimationTrack& tr = tracks[i];
        SceneObject* obj = bindings_[i].samePathAsPrevious ? previous : nullptr;
        previous = nullptr;
        if (tr.Keys().empty()) continue;
        if (!obj) obj = ObjectFor(bindings_[i], tr, root);
        if (!obj) {
            problem(i, "no child '" + tr.Path() + "' under '" + root.Name() + "' for the " +
                           tr.Describe() + ": fix the path or add the child");
            continue;
        }
        ApplyTrack(i, tr, t, *obj, problem);
        if (IsTransform(tr.Property())) previous = obj;
    }
}

SceneObject* ClipPose::ObjectFor(Binding& binding, const AnimationTrack& track, SceneObject& root) {
    if (track.Path().empty()) return &root;
    if (SceneObject* kept = binding.object.Get(); kept && StillAt(*kept, track.Path(), root))
        return kept;
    SceneObject* found = root.Find(track.Path());
    binding.object.Reset(found);
    return found;
}

void ClipPose::ApplyTrack(size_t index, const AnimationTrack& tr, double t, SceneObject& obj,
                          const PoseProblem& problem) {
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
            WriteToTarget(index, tr, t, obj, problem);
            break;
    }
}

// Colour, alpha, sprite and float tracks.
void ClipPose::WriteToTarget(size_t index, const AnimationTrack& tr, double t, SceneObject& obj,
                             const PoseProblem& problem) {
    Binding& binding = bindings_[index];
    Component* component = binding.component.Get();
    AnimatableTarget* target = binding.target;
    if (!component || component->Owner() != &obj) {
        component = nullptr;
        target = TargetOf(obj, component);
        binding.component.Reset(component);
        binding.target = target;
    }
    if (!target) {
        problem(index, "'" + obj.Name() + "' has no drawing component to take the " +
                           tr.Describe() + ": add one or drop the track");
        return;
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
}

}  // namespace platform
