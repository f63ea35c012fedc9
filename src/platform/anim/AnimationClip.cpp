#include "platform/anim/AnimationClip.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace platform {

Keyframe MakeKey(double t, Vec3 v, Ease ease, int& channels) {
    channels = 3;
    return {t, {v.x, v.y, v.z, 0}, {}, ease};
}
Keyframe MakeKey(double t, Vec2 v, Ease ease, int& channels) {
    channels = 2;
    return {t, {v.x, v.y, 0, 0}, {}, ease};
}
Keyframe MakeKey(double t, float v, Ease ease, int& channels) {
    channels = 1;
    return {t, {v, 0, 0, 0}, {}, ease};
}
Keyframe MakeKey(double t, Color c, Ease ease, int& channels) {
    channels = 4;
    return {t, {c.r, c.g, c.b, c.a}, {}, ease};
}
Keyframe MakeKey(double t, bool v, Ease, int& channels) {
    channels = 1;
    return {t, {v ? 1.f : 0.f, 0, 0, 0}, {}, Ease::Step};
}
Keyframe MakeKey(double t, std::string v, Ease, int& channels) {
    channels = 0;
    return {t, {}, std::move(v), Ease::Step};
}

void AnimationClip::SetLength(double seconds) {
    if (!std::isfinite(seconds) || seconds < 0)
        throw std::invalid_argument("clip '" + name_ + "': a length of " + SecondsText(seconds) +
                                    "; give 0 or more seconds");
    if (seconds < contentEnd_)
        throw std::invalid_argument("clip '" + name_ + "': a length of " + SecondsText(seconds) +
                                    " cuts off content up to " + SecondsText(contentEnd_) +
                                    "; lengthen the clip or move the keys");
    setLength_ = seconds;
}

void AnimationClip::CheckWithinLength(double t, const std::string& what) const {
    if (setLength_ >= 0 && t > setLength_)
        throw std::invalid_argument("clip '" + name_ + "' is " + SecondsText(setLength_) +
                                    " long but " + what + " is at " + SecondsText(t) +
                                    "; lengthen the clip or move it");
}

const AnimationTrack& AnimationClip::AddTrack(std::string path, AnimatedProperty property,
                                              std::string floatName) {
    tracks_.emplace_back(std::move(path), property, std::move(floatName));
    return tracks_.back();
}

void AnimationClip::AddKey(size_t track, Keyframe key, int channels) {
    AnimationTrack& tr = tracks_.at(track);
    CheckWithinLength(key.timeSeconds, "a key of the " + tr.Describe());
    try {
        const double t = key.timeSeconds;
        tr.AddKey(std::move(key), channels);
        contentEnd_ = std::max(contentEnd_, t);
    } catch (const std::invalid_argument& e) {
        throw std::invalid_argument("clip '" + name_ + "', " + e.what());
    }
}

AnimationClip& AnimationClip::Event(double t, std::string function, std::string argument) {
    if (!std::isfinite(t) || t < 0)
        throw std::invalid_argument("clip '" + name_ + "': event '" + function + "' at " +
                                    SecondsText(t) + "; event times are seconds from 0 on");
    if (function.empty())
        throw std::invalid_argument("clip '" + name_ + "': an event at " + SecondsText(t) +
                                    " names no function; give the handler's name");
    CheckWithinLength(t, "event '" + function + "'");
    auto at = std::upper_bound(events_.begin(), events_.end(), t,
                               [](double x, const AnimationEvent& e) { return x < e.timeSeconds; });
    events_.insert(at, AnimationEvent{t, std::move(function), std::move(argument)});
    contentEnd_ = std::max(contentEnd_, t);
    return *this;
}

#define LNL_TRACK(Method, T, Prop)                            \
    TrackBuilder<T> AnimationClip::Method(std::string path) { \
        AddTrack(std::move(path), AnimatedProperty::Prop);    \
        return TrackBuilder<T>(*this, tracks_.size() - 1);    \
    }
LNL_TRACK(Position, Vec3, LocalPosition)
LNL_TRACK(PositionXY, Vec2, LocalPosition)
LNL_TRACK(Scale, Vec3, LocalScale)
LNL_TRACK(ScaleXY, Vec2, LocalScale)
LNL_TRACK(RotationZ, float, RotationZ)
LNL_TRACK(Tint, Color, Color)
LNL_TRACK(Alpha, float, Alpha)
LNL_TRACK(Active, bool, Active)
LNL_TRACK(Sprite, std::string, Sprite)
#undef LNL_TRACK

TrackBuilder<float> AnimationClip::Float(std::string path, std::string property) {
    AddTrack(std::move(path), AnimatedProperty::Float, std::move(property));
    return TrackBuilder<float>(*this, tracks_.size() - 1);
}

}  // namespace platform
