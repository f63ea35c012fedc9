/*
 * Stores the keys of one animated property in time order and works out its value at a given time.
 * AddKey checks each key and puts it in its place, and Sample and SampleText rely on that order to
 * find the neighbouring keys by binary search. Sample blends numbers with the later key's ease,
 * while SampleText picks one key's text. The name tables translate properties and eases to and
 * from the words used in scene data and messages.
 */
#include "platform/anim/AnimationTrack.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace platform {

namespace {

struct PropertyEntry {
    AnimatedProperty property;
    std::string_view name;
};
// Read in both directions, by PropertyName and ParseProperty. A property without a row here would
// be called "?" in messages and could not be named in scene data.
constexpr PropertyEntry kProperties[] = {
    {AnimatedProperty::LocalPosition, "position"},
    {AnimatedProperty::LocalScale, "scale"},
    {AnimatedProperty::RotationZ, "rotation"},
    {AnimatedProperty::Color, "color"},
    {AnimatedProperty::Alpha, "alpha"},
    {AnimatedProperty::Active, "active"},
    {AnimatedProperty::Sprite, "sprite"},
    {AnimatedProperty::Float, "float"},
};

struct EaseEntry {
    Ease ease;
    std::string_view name;
};
constexpr EaseEntry kEases[] = {
    {Ease::Linear, "linear"},   {Ease::Step, "step"},           {Ease::EaseIn, "easeIn"},
    {Ease::EaseOut, "easeOut"}, {Ease::EaseInOut, "easeInOut"},
};

bool ChannelsFit(AnimatedProperty p, int channels) {
    switch (p) {
        case AnimatedProperty::LocalPosition:
        case AnimatedProperty::LocalScale:
            return channels == 2 || channels == 3;
        case AnimatedProperty::Color:
            return channels == 4;
        case AnimatedProperty::Sprite:
            return channels == 0;
        // Rotation, alpha, active and named floats carry one component; active holds it as 1 or 0.
        default:
            return channels == 1;
    }
}

std::string_view ExpectedValue(AnimatedProperty p) {
    switch (p) {
        case AnimatedProperty::LocalPosition:
        case AnimatedProperty::LocalScale:
            return "a 2D or 3D vector";
        case AnimatedProperty::Color:
            return "a colour";
        case AnimatedProperty::Sprite:
            return "a sprite file name";
        case AnimatedProperty::Active:
            return "true or false";
        default:
            return "a number";
    }
}

bool AlwaysSteps(AnimatedProperty p) {
    return p == AnimatedProperty::Active || p == AnimatedProperty::Sprite;
}

}  // namespace

std::string SecondsText(double s) {
    std::string out = std::to_string(s);
    if (out.find('.') != std::string::npos) {
        out.erase(out.find_last_not_of('0') + 1);
        if (out.back() == '.') out.pop_back();
    }
    return out + " s";
}

std::string_view PropertyName(AnimatedProperty property) {
    for (auto& e : kProperties)
        if (e.property == property) return e.name;
    return "?";
}

bool ParseProperty(std::string_view name, AnimatedProperty& out) {
    for (auto& e : kProperties)
        if (e.name == name) {
            out = e.property;
            return true;
        }
    return false;
}

std::string_view EaseName(Ease ease) {
    for (auto& e : kEases)
        if (e.ease == ease) return e.name;
    return "?";
}

bool ParseEase(std::string_view name, Ease& out) {
    for (auto& e : kEases)
        if (e.name == name) {
            out = e.ease;
            return true;
        }
    return false;
}

// Halfway through a segment EaseIn gives 0.25, EaseOut 0.75 and EaseInOut 0.5. Step gives 0
// throughout, which holds the previous key's value; the jump comes when Sample moves on to the
// next segment.
float ApplyEase(Ease ease, float f) {
    f = f < 0 ? 0 : (f > 1 ? 1 : f);
    switch (ease) {
        case Ease::Step:
            return 0;
        case Ease::EaseIn:
            return f * f;
        case Ease::EaseOut:
            return 1 - (1 - f) * (1 - f);
        case Ease::EaseInOut:
            return f * f * (3 - 2 * f);
        default:
            return f;
    }
}

AnimationTrack::AnimationTrack(std::string path, AnimatedProperty property, std::string floatName)
    : path_(std::move(path)), property_(property), floatName_(std::move(floatName)) {
    // Uses the members, not the parameters, because those have been moved from by now.
    if (property_ == AnimatedProperty::Float && floatName_.empty())
        throw std::invalid_argument("a float track of '" + path_ +
                                    "' needs the property's name, e.g. \"_Angle\"");
}

std::string AnimationTrack::Describe() const {
    std::string what(property_ == AnimatedProperty::Float ? "float '" + floatName_ + "'"
                                                          : std::string(PropertyName(property_)));
    return what + " track of " + (path_.empty() ? "the animated object" : "'" + path_ + "'");
}

// The checks all come before the first change to the track, so a refused key leaves it as it was.
void AnimationTrack::AddKey(Keyframe key, int channels) {
    if (!std::isfinite(key.timeSeconds) || key.timeSeconds < 0)
        throw std::invalid_argument(Describe() + ": a key at " + SecondsText(key.timeSeconds) +
                                    "; key times are seconds from 0 on");
    if (!ChannelsFit(property_, channels))
        throw std::invalid_argument(Describe() + ": a key's value must be " +
                                    std::string(ExpectedValue(property_)));
    // The first key settles the count. Just position and scale can fail here, since ChannelsFit
    // allows the other properties a single count.
    if (channels_ != 0 && channels != channels_)
        throw std::invalid_argument(Describe() + ": keys mix 2D and 3D values; give every key " +
                                    std::to_string(channels_) + " components");
    for (int i = 0; i < channels; ++i)
        if (!std::isfinite(key.value[i]))
            throw std::invalid_argument(Describe() + ": a key's value is not a finite number");
    if (AlwaysSteps(property_)) key.ease = Ease::Step;
    channels_ = channels;
    // upper_bound finds the spot after keys of the same time, so of two keys at 1 s the one added
    // later comes second.
    auto at = std::upper_bound(keys_.begin(), keys_.end(), key.timeSeconds,
                               [](double t, const Keyframe& k) { return t < k.timeSeconds; });
    keys_.insert(at, std::move(key));
}

// With keys at 0, 1, 1 and 2, a time of 1 gives index 2, the later of the equal pair. A time
// before the first key gives 0. There must be at least one key, which the callers check.
size_t AnimationTrack::KeyAtOrBefore(double t) const {
    auto after = std::upper_bound(keys_.begin(), keys_.end(), t,
                                  [](double x, const Keyframe& k) { return x < k.timeSeconds; });
    return after == keys_.begin() ? 0 : static_cast<size_t>(after - keys_.begin()) - 1;
}

std::array<float, 4> AnimationTrack::Sample(double t) const {
    if (keys_.empty()) return {};
    // Held values (one key, before the first, from the last on) need no search.
    if (t < keys_.front().timeSeconds) return keys_.front().value;
    if (t >= keys_.back().timeSeconds) return keys_.back().value;
    const size_t i = KeyAtOrBefore(t);
    if (i + 1 >= keys_.size() || t < keys_[i].timeSeconds) return keys_[i].value;
    const Keyframe& a = keys_[i];
    const Keyframe& b = keys_[i + 1];
    // Greater than zero even with keys at equal times: a is the last key at or before t, so b lies
    // after t.
    const double span = b.timeSeconds - a.timeSeconds;
    // The ease belongs to the key being approached. From 0 at 0 s to 10 at 2 s with easeOut, t = 1
    // gives the fraction 0.5, eased to 0.75, and so the value 7.5.
    const float f = ApplyEase(b.ease, static_cast<float>((t - a.timeSeconds) / span));
    std::array<float, 4> out{};
    for (size_t c = 0; c < out.size(); ++c) out[c] = a.value[c] + (b.value[c] - a.value[c]) * f;
    return out;
}

// Texts are not blended: the latest key at or before t wins, and the first key serves earlier
// times. The result refers into the track, so it must not be kept across a later AddKey.
const std::string& AnimationTrack::SampleText(double t) const {
    static const std::string kNone;
    return keys_.empty() ? kNone : keys_[KeyAtOrBefore(t)].text;
}

}  // namespace platform
