#pragma once
/// One keyframed property of one object in a clip. The object is addressed by a child path
/// relative to the animator's object ("" is the object itself, "cabeca/boca" a grandchild).
/// A key's ease says how the value travels from the previous key to it: Step holds the previous
/// value until the key's time. Before the first key the first value holds, after the last the
/// last. Active and sprite tracks always step. Times are seconds from the clip's start.
#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class AnimatedProperty {
    LocalPosition,
    LocalScale,
    RotationZ,
    Color,
    Alpha,
    Active,
    Sprite,
    Float
};
enum class Ease { Linear, Step, EaseIn, EaseOut, EaseInOut };

/// The property's name in scene data and messages ("position", "scale", "rotation", "color",
/// "alpha", "active", "sprite", "float"), and back; false when the name is unknown.
std::string_view PropertyName(AnimatedProperty property);
bool ParseProperty(std::string_view name, AnimatedProperty& out);
/// "linear", "step", "easeIn", "easeOut", "easeInOut", and back.
std::string_view EaseName(Ease ease);
bool ParseEase(std::string_view name, Ease& out);
/// The eased fraction of a segment (0..1 in, 0..1 out).
float ApplyEase(Ease ease, float fraction);
/// "1.5 s", for messages.
std::string SecondsText(double seconds);

struct Keyframe {
    double timeSeconds = 0;
    std::array<float, 4> value{};  // the first Channels() entries are used
    std::string text;              // sprite file name
    Ease ease = Ease::Linear;
};

class AnimationTrack {
  public:
    AnimationTrack(std::string path, AnimatedProperty property, std::string floatName = "");

    const std::string& Path() const { return path_; }
    AnimatedProperty Property() const { return property_; }
    /// The float property's name (Float tracks only), e.g. "_Angle".
    const std::string& FloatName() const { return floatName_; }
    /// How many value components the keys carry: 2 or 3 for position and scale (2 leaves z
    /// alone), 4 for colour, 1 otherwise; 0 before the first key.
    int Channels() const { return channels_; }
    const std::vector<Keyframe>& Keys() const { return keys_; }
    double EndTime() const { return keys_.empty() ? 0 : keys_.back().timeSeconds; }
    /// "position track of 'cabeca'", for messages.
    std::string Describe() const;

    /// Adds a key, kept in time order (keys at equal times keep their order: a jump). Throws
    /// std::invalid_argument when the time is negative or not finite, or the value's channel
    /// count does not fit the property or the track's earlier keys.
    void AddKey(Keyframe key, int channels);

    /// The value at a time (needs at least one key).
    std::array<float, 4> Sample(double timeSeconds) const;
    const std::string& SampleText(double timeSeconds) const;

  private:
    size_t KeyAtOrBefore(double timeSeconds) const;

    std::string path_;
    AnimatedProperty property_;
    std::string floatName_;
    int channels_ = 0;
    std::vector<Keyframe> keys_;
};

}  // namespace platform
