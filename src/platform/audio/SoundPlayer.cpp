#include "platform/audio/SoundPlayer.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"

namespace platform {

namespace {
int64_t NowTicks() {
    return Engine::HasCurrent() ? Engine::Current().TimeData().realTicks : 0;
}

float groupVolumes[2] = {1, 1};
}  // namespace

float SoundPlayer::GroupVolume(SoundGroup group) {
    return groupVolumes[static_cast<int>(group)];
}

void SoundPlayer::SetGroupVolume(SoundGroup group, float volume) {
    if (std::isnan(volume)) return;
    groupVolumes[static_cast<int>(group)] = std::clamp(volume, 0.f, 1.f);
    if (!Engine::HasCurrent()) return;
    for (SoundPlayer* p : Engine::Current().FindObjectsOfType<SoundPlayer>())
        if (p->group_ == group) p->ApplySettings();
}

void SoundPlayer::SetGroup(SoundGroup group) {
    group_ = group;
    ApplySettings();
}

void SoundPlayer::ApplySettings() {
    if (AudioSystem* s = AudioSystem::Current(); s && Voice(false)) s->Apply(voice_, Settings());
}

SoundPlayer::SoundPlayer(const SoundPlayer& other)
    : Component(other),
      clip_(other.clip_),
      volume_(other.volume_),
      pitch_(other.pitch_),
      loop_(other.loop_),
      playOnAwake_(other.playOnAwake_),
      group_(other.group_) {}

SoundPlayer::~SoundPlayer() {
    CloseVoice();
}

void SoundPlayer::SetClip(std::shared_ptr<const SoundClip> clip) {
    if (clip == clip_) return;
    StopNow(true);
    clip_ = std::move(clip);
}

void SoundPlayer::SetVolume(float volume) {
    volume_ = std::isnan(volume) ? volume_ : std::clamp(volume, 0.f, 1.f);
    ApplySettings();
}

void SoundPlayer::SetPitch(float pitch) {
    if (!(pitch > 0)) {
        Log::Warning("a sound player's pitch must be above 0, not " + std::to_string(pitch) +
                     ": the pitch stays " + std::to_string(pitch_));
        return;
    }
    Settle();
    if (state_ == State::Playing) Rebase(RunningPosition());  // the old rate up to now
    pitch_ = std::min(pitch, kMaxPitch);
    if (AudioSystem* s = AudioSystem::Current(); s && Voice(false)) s->Apply(voice_, Settings());
}

void SoundPlayer::SetLoop(bool loop) {
    Settle();
    if (state_ == State::Playing) Rebase(WrappedPosition());  // a one-shot ends this lap
    loop_ = loop;
    if (AudioSystem* s = AudioSystem::Current(); s && Voice(false)) s->Apply(voice_, Settings());
}

void SoundPlayer::Play() {
    if (!clip_ || !IsActiveAndEnabled()) return;
    state_ = State::Playing;
    pausedByApplication_ = false;
    Rebase(0);
    Record(SoundEvent::Kind::Play, 0);
    if (AudioSystem* s = AudioSystem::Current())
        if (unsigned v = Voice(true)) s->Start(v, clip_, Settings(), 0);
    Settle();  // an empty clip is over at once
}

void SoundPlayer::Pause() {
    Settle();
    pausedByApplication_ = false;
    if (state_ != State::Playing) return;
    anchorPosition_ = WrappedPosition();
    state_ = State::Paused;
    Record(SoundEvent::Kind::Pause, anchorPosition_);
    if (AudioSystem* s = AudioSystem::Current(); s && Voice(false)) s->Pause(voice_);
}

void SoundPlayer::UnPause() {
    pausedByApplication_ = false;
    if (state_ != State::Paused) return;
    state_ = State::Playing;
    Rebase(anchorPosition_);
    Record(SoundEvent::Kind::Resume, anchorPosition_);
    AudioSystem* s = AudioSystem::Current();
    if (!s) return;
    if (Voice(false))
        s->Resume(voice_);
    else if (unsigned v = Voice(true))  // the system came after the play: start where we are
        s->Start(v, clip_, Settings(), anchorPosition_);
}

void SoundPlayer::Stop() {
    pausedByApplication_ = false;
    StopNow(true);
}

void SoundPlayer::StopNow(bool record) {
    Settle();
    if (state_ == State::Stopped) return;
    const double at = state_ == State::Paused ? anchorPosition_ : WrappedPosition();
    state_ = State::Stopped;
    anchorPosition_ = 0;
    if (record) Record(SoundEvent::Kind::Stop, at);
    if (AudioSystem* s = AudioSystem::Current(); s && Voice(false)) s->Stop(voice_);
}

bool SoundPlayer::IsPlaying() const {
    Settle();
    return state_ == State::Playing;
}

double SoundPlayer::TimeSeconds() const {
    Settle();
    if (state_ == State::Stopped) return 0;
    if (state_ == State::Paused) return anchorPosition_;
    return WrappedPosition();
}

void SoundPlayer::SetTimeSeconds(double seconds) {
    Settle();
    if (!clip_ || std::isnan(seconds)) return;
    const double length = clip_->LengthSeconds();
    seconds = std::clamp(seconds, 0.0, length);
    if (state_ == State::Playing)
        Rebase(seconds);
    else
        anchorPosition_ = seconds;
    if (AudioSystem* s = AudioSystem::Current(); s && Voice(false)) s->Seek(voice_, seconds);
    Settle();
}

void SoundPlayer::OnEnable() {
    if (playOnAwake_) Play();
}

void SoundPlayer::OnDisable() {
    pausedByApplication_ = false;
    StopNow(true);
    CloseVoice();
}

void SoundPlayer::OnDestroy() {
    StopNow(false);
    CloseVoice();
}

void SoundPlayer::OnApplicationPause(bool paused) {
    if (paused) {
        if (!IsPlaying()) return;
        Pause();
        pausedByApplication_ = true;
    } else if (pausedByApplication_) {
        UnPause();
    }
}

void SoundPlayer::Settle() const {
    if (IsDestroyed()) {  // kept as inert data (a static slot): it plays nothing any more
        state_ = State::Stopped;
        return;
    }
    if (state_ != State::Playing || loop_) return;
    if (!clip_ || RunningPosition() >= clip_->LengthSeconds() - 1e-9) {
        state_ = State::Stopped;
        anchorPosition_ = 0;
    }
}

double SoundPlayer::RunningPosition() const {
    return anchorPosition_ + TicksToSeconds(NowTicks() - anchorTicks_) * pitch_;
}

double SoundPlayer::WrappedPosition() const {
    const double position = RunningPosition();
    const double length = clip_ ? clip_->LengthSeconds() : 0;
    if (length <= 0) return 0;
    return loop_ ? std::fmod(position, length) : std::min(position, length);
}

void SoundPlayer::Rebase(double position) {
    anchorPosition_ = position;
    anchorTicks_ = NowTicks();
}

unsigned SoundPlayer::Voice(bool open) {
    AudioSystem* s = AudioSystem::Current();
    if (!s) return 0;
    if (voiceSystem_ != s->Serial()) {  // a voice of a system that is gone
        voice_ = 0;
        voiceSystem_ = s->Serial();
    }
    if (!voice_ && open) voice_ = s->OpenVoice();
    return voice_;
}

void SoundPlayer::CloseVoice() {
    AudioSystem* s = AudioSystem::Current();
    if (s && voice_ && voiceSystem_ == s->Serial()) s->CloseVoice(voice_);
    voice_ = 0;
}

void SoundPlayer::Record(SoundEvent::Kind kind, double position) const {
    SoundEvent e{kind,
                 clip_ ? clip_->Name() : std::string(),
                 Owner() ? Owner()->Name() : std::string(),
                 pitch_,
                 volume_,
                 loop_,
                 TicksToSeconds(NowTicks()),
                 position};
    AudioRecorder::Note(std::move(e));
}

}  // namespace platform
