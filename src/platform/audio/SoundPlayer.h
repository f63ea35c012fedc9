#pragma once
/// A sound player: a component that plays one clip at a time, with volume (0..1), pitch (the
/// playback rate: 1.5 plays faster and higher, and ends in length / 1.5), looping and
/// play-on-enable. An object may carry several; scenes address them by their order.
///   Play     starts the clip from its beginning (also when paused or already playing);
///   Pause    holds the position; UnPause (= Resume) goes on from it; Stop rewinds;
///   IsPlaying is true from Play until the clip has run out (never, when looping), and false
///            while paused or stopped.
/// The logic runs on the engine's real time (sound ignores the time scale: pausing the game
/// pauses sound only where the game says so) and is the same with or without an audio device;
/// the device merely follows it. A disabled or inactive player plays nothing; disabling one
/// stops it. Application pause pauses what is playing, and resume resumes only that.
/// A pitch at or below zero (or not a number) is refused with a warning; above kMaxPitch it
/// is held at kMaxPitch. Volume is held within 0..1.
/// Every player belongs to a group, effects unless told it is music; what is heard is the
/// player's volume times its group's (the player's settings of music and effects volume), and a
/// change of a group's volume reaches the players sounding now.
#include <cstdint>
#include <memory>

#include "platform/audio/AudioRecorder.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/SoundClip.h"
#include "platform/core/Component.h"

namespace platform {

enum class SoundGroup { Effects, Music };

class SoundPlayer : public Component {
  public:
    static constexpr float kMaxPitch = 8.f;

    SoundPlayer() = default;
    /// A clone copies the settings and clip, not the playback.
    SoundPlayer(const SoundPlayer& other);
    ~SoundPlayer() override;
    LNL_CLONEABLE(SoundPlayer)

    const std::shared_ptr<const SoundClip>& Clip() const { return clip_; }
    /// A different clip stops what was playing.
    void SetClip(std::shared_ptr<const SoundClip> clip);
    float Volume() const { return volume_; }
    void SetVolume(float volume);
    float Pitch() const { return pitch_; }
    void SetPitch(float pitch);
    bool Loop() const { return loop_; }
    void SetLoop(bool loop);
    bool PlayOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool play) { playOnAwake_ = play; }
    /// The volume as heard: the player's own times its group's.
    float HeardVolume() const { return volume_ * GroupVolume(group_); }
    SoundGroup Group() const { return group_; }
    void SetGroup(SoundGroup group);

    /// 0..1 for the whole program (1 at start); a value out of range is held within it.
    static float GroupVolume(SoundGroup group);
    static void SetGroupVolume(SoundGroup group, float volume);

    void Play();
    void Pause();
    void UnPause();
    void Resume() { UnPause(); }
    void Stop();
    bool IsPlaying() const;
    bool IsPaused() const { return state_ == State::Paused; }
    /// Seconds into the clip (0 when stopped).
    double TimeSeconds() const;
    void SetTimeSeconds(double seconds);

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

  private:
    enum class State { Stopped, Playing, Paused };
    /// A one-shot whose clip has run out becomes stopped.
    void Settle() const;
    /// Unwrapped seconds into the clip now (may pass the length while looping).
    double RunningPosition() const;
    double WrappedPosition() const;
    void Rebase(double position);
    unsigned Voice(bool open);
    void CloseVoice();
    VoiceSettings Settings() const { return {HeardVolume(), pitch_, loop_}; }
    void ApplySettings();
    void Record(SoundEvent::Kind kind, double position) const;
    void StopNow(bool record);

    std::shared_ptr<const SoundClip> clip_;
    float volume_ = 1;
    float pitch_ = 1;
    bool loop_ = false;
    bool playOnAwake_ = false;
    SoundGroup group_ = SoundGroup::Effects;

    mutable State state_ = State::Stopped;
    mutable double anchorPosition_ = 0;  // clip seconds at anchorTicks_
    int64_t anchorTicks_ = 0;            // engine real time
    bool pausedByApplication_ = false;
    unsigned voice_ = 0;
    uint64_t voiceSystem_ = 0;
};

}  // namespace platform
