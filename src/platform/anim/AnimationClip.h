#pragma once
/// A clip: keyframed tracks and named events over a length in seconds. Built in code:
///     AnimationClip clip("entrando");
///     clip.Position("").Key(0, Vec2{-8, 0}).Key(0.6, Vec2{0, 0}, Ease::EaseOut);
///     clip.Active("balao").Key(0, false).Key(0.6, true);
///     clip.Event(0.6, "PlayAudioAnimacao");
/// or read from scene data (AnimationData.h). The length is the last key's or event's time
/// unless set; a key or event past a set length is refused. A clip is shared, read-only, by
/// every animator that plays it.
#include <cstddef>
#include <string>
#include <vector>

#include "platform/anim/AnimationTrack.h"
#include "platform/core/Math.h"

namespace platform {

/// A function the clip calls at a time; the animator passes it to the handler the game
/// registered under `function`.
struct AnimationEvent {
    double timeSeconds = 0;
    std::string function;
    std::string argument;
};

class AnimationClip;

/// Adds typed keys to one track of a clip; chain the calls, do not keep it.
template <class T>
class TrackBuilder {
  public:
    TrackBuilder(AnimationClip& clip, size_t index) : clip_(&clip), index_(index) {}
    TrackBuilder& Key(double timeSeconds, T value, Ease ease = Ease::Linear);

  private:
    AnimationClip* clip_;
    size_t index_;
};

class AnimationClip {
  public:
    explicit AnimationClip(std::string name) : name_(std::move(name)) {}

    const std::string& Name() const { return name_; }
    /// Seconds: the set length, else the last key's or event's time.
    double Length() const { return setLength_ >= 0 ? setLength_ : contentEnd_; }
    /// Throws std::invalid_argument for a negative length or one that cuts off a key or event.
    void SetLength(double seconds);

    TrackBuilder<Vec3> Position(std::string path);
    TrackBuilder<Vec2> PositionXY(std::string path);  // leaves z alone
    TrackBuilder<Vec3> Scale(std::string path);
    TrackBuilder<Vec2> ScaleXY(std::string path);
    TrackBuilder<float> RotationZ(std::string path);  // degrees
    TrackBuilder<Color> Tint(std::string path);       // colour and alpha
    TrackBuilder<float> Alpha(std::string path);      // keeps the colour
    TrackBuilder<bool> Active(std::string path);
    TrackBuilder<std::string> Sprite(std::string path);
    TrackBuilder<float> Float(std::string path, std::string property);

    AnimationClip& Event(double timeSeconds, std::string function, std::string argument = "");

    /// An empty track to fill with AddKey (the data loader's way in). Read-only, so that every
    /// key goes through the clip and its length stays known.
    const AnimationTrack& AddTrack(std::string path, AnimatedProperty property,
                                   std::string floatName = "");
    /// Adds a key to a track, checking it against the clip's set length.
    void AddKey(size_t track, Keyframe key, int channels);

    const std::vector<AnimationTrack>& Tracks() const { return tracks_; }
    const std::vector<AnimationEvent>& Events() const { return events_; }

  private:
    void CheckWithinLength(double timeSeconds, const std::string& what) const;

    std::string name_;
    double setLength_ = -1;
    std::vector<AnimationTrack> tracks_;
    std::vector<AnimationEvent> events_;  // in time order
    // The last key's or event's time. Keys and events are only ever added, and only through
    // AddKey and Event, so those two keep it up to date.
    double contentEnd_ = 0;
};

/// The keyframe a typed value makes, with its channel count.
Keyframe MakeKey(double timeSeconds, Vec3 value, Ease ease, int& channels);
Keyframe MakeKey(double timeSeconds, Vec2 value, Ease ease, int& channels);
Keyframe MakeKey(double timeSeconds, float value, Ease ease, int& channels);
Keyframe MakeKey(double timeSeconds, Color value, Ease ease, int& channels);
Keyframe MakeKey(double timeSeconds, bool value, Ease ease, int& channels);
Keyframe MakeKey(double timeSeconds, std::string value, Ease ease, int& channels);

template <class T>
TrackBuilder<T>& TrackBuilder<T>::Key(double timeSeconds, T value, Ease ease) {
    int channels = 0;
    Keyframe k = MakeKey(timeSeconds, std::move(value), ease, channels);
    clip_->AddKey(index_, std::move(k), channels);
    return *this;
}

}  // namespace platform
