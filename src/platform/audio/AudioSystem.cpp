#include "platform/audio/AudioSystem.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "platform/core/Log.h"

namespace platform {

namespace {
AudioSystem* g_current = nullptr;
uint64_t g_serial = 0;

/// OpenAL's backends (ALSA above all) print their probing failures straight to standard error,
/// several lines per missing card; the game's log must stay one line per message. While alive,
/// standard error goes nowhere, unless the developer asked OpenAL for its log.
class QuietStderr {
  public:
    QuietStderr() {
        if (std::getenv("ALSOFT_LOGLEVEL")) return;
        std::fflush(stderr);
        saved_ = dup(STDERR_FILENO);
        const int null = open("/dev/null", O_WRONLY);
        if (saved_ < 0 || null < 0 || dup2(null, STDERR_FILENO) < 0) Restore();
        if (null >= 0) close(null);
    }
    ~QuietStderr() { Restore(); }

  private:
    void Restore() {
        if (saved_ < 0) return;
        std::fflush(stderr);
        dup2(saved_, STDERR_FILENO);
        close(saved_);
        saved_ = -1;
    }
    int saved_ = -1;
};
}  // namespace

struct AudioSystem::Impl {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    ALCcontext* previousContext = nullptr;
    std::vector<ALuint> sources;
    struct Buffer {
        std::weak_ptr<const SoundClip> clip;
        const SoundClip* key;
        ALuint id;
    };
    std::vector<Buffer> buffers;
    bool warnedNoVoices = false;

    bool Owns(unsigned voice) const {
        return voice && std::find(sources.begin(), sources.end(), voice) != sources.end();
    }
    ALuint BufferFor(const std::shared_ptr<const SoundClip>& clip);
};

ALuint AudioSystem::Impl::BufferFor(const std::shared_ptr<const SoundClip>& clip) {
    for (auto& b : buffers)
        if (b.key == clip.get() && b.clip.lock() == clip) return b.id;
    ALuint id = 0;
    alGenBuffers(1, &id);
    if (alGetError() != AL_NO_ERROR) return 0;
    const auto pcm = clip->ToPcm16();
    alBufferData(id, AL_FORMAT_MONO16, pcm.data(), ALsizei(pcm.size() * sizeof(int16_t)),
                 clip->SampleRate());
    if (alGetError() != AL_NO_ERROR) {
        alDeleteBuffers(1, &id);
        return 0;
    }
    // Buffers stay until the system closes: clips are few and live as long as the library.
    buffers.push_back({clip, clip.get(), id});
    return id;
}

AudioSystem::AudioSystem(AudioOutput output, std::string deviceName)
    : impl_(std::make_unique<Impl>()), previous_(g_current), serial_(++g_serial) {
    g_current = this;
    if (output == AudioOutput::Null && !std::getenv("ALSOFT_DRIVERS") &&
        !std::getenv("ALSOFT_CONF"))
        setenv("ALSOFT_DRIVERS", "null", 1);
    {
        QuietStderr quiet;
        impl_->device = alcOpenDevice(deviceName.empty() ? nullptr : deviceName.c_str());
        if (impl_->device) impl_->context = alcCreateContext(impl_->device, nullptr);
    }
    if (!impl_->context) {
        if (impl_->device) alcCloseDevice(impl_->device);
        impl_->device = nullptr;
        const std::string which = deviceName.empty() ? "" : " '" + deviceName + "'";
        Log::Warning("no audio device" + which +
                     " could be opened: the game runs silent (connect a sound output, or run "
                     "headless to use OpenAL's null driver)");
        return;
    }
    impl_->previousContext = alcGetCurrentContext();
    alcMakeContextCurrent(impl_->context);
}

AudioSystem::~AudioSystem() {
    if (impl_->context) {
        if (!impl_->sources.empty())
            alDeleteSources(ALsizei(impl_->sources.size()), impl_->sources.data());
        for (auto& b : impl_->buffers) alDeleteBuffers(1, &b.id);
        alcMakeContextCurrent(impl_->previousContext);
        alcDestroyContext(impl_->context);
        alcCloseDevice(impl_->device);
    }
    if (g_current == this) g_current = previous_;
}

AudioSystem* AudioSystem::Current() {
    return g_current;
}

bool AudioSystem::HasDevice() const {
    return impl_->context != nullptr;
}

unsigned AudioSystem::OpenVoice() {
    if (!impl_->context) return 0;
    alGetError();
    ALuint source = 0;
    alGenSources(1, &source);
    if (alGetError() != AL_NO_ERROR || source == 0) {
        if (!impl_->warnedNoVoices)
            Log::Warning(
                "too many sounds at once: the audio device has no voice left, so some "
                "sound players stay silent (use fewer sound players)");
        impl_->warnedNoVoices = true;
        return 0;
    }
    // Sounds of this game are not placed in space: every voice plays at the listener.
    alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
    alSource3f(source, AL_POSITION, 0, 0, 0);
    alSourcef(source, AL_ROLLOFF_FACTOR, 0);
    impl_->sources.push_back(source);
    return source;
}

void AudioSystem::CloseVoice(unsigned voice) {
    if (!impl_->Owns(voice)) return;
    ALuint source = voice;
    alSourceStop(source);
    alDeleteSources(1, &source);
    auto& s = impl_->sources;
    s.erase(std::remove(s.begin(), s.end(), voice), s.end());
}

void AudioSystem::Start(unsigned voice, const std::shared_ptr<const SoundClip>& clip,
                        const VoiceSettings& settings, double offsetSeconds) {
    if (!impl_->Owns(voice) || !clip || clip->SampleCount() == 0) return;
    const ALuint buffer = impl_->BufferFor(clip);
    if (!buffer) return;
    alSourceStop(voice);
    alSourcei(voice, AL_BUFFER, ALint(buffer));
    Apply(voice, settings);
    alSourcef(voice, AL_SEC_OFFSET, float(offsetSeconds));  // taken at the play below
    alSourcePlay(voice);
}

void AudioSystem::Pause(unsigned voice) {
    if (impl_->Owns(voice)) alSourcePause(voice);
}

void AudioSystem::Resume(unsigned voice) {
    if (!impl_->Owns(voice)) return;
    ALint state = 0;
    alGetSourcei(voice, AL_SOURCE_STATE, &state);
    if (state == AL_PAUSED) alSourcePlay(voice);
}

void AudioSystem::Stop(unsigned voice) {
    if (impl_->Owns(voice)) alSourceStop(voice);
}

void AudioSystem::Apply(unsigned voice, const VoiceSettings& settings) {
    if (!impl_->Owns(voice)) return;
    alSourcef(voice, AL_GAIN, settings.volume);
    alSourcef(voice, AL_PITCH, settings.pitch);
    alSourcei(voice, AL_LOOPING, settings.loop ? AL_TRUE : AL_FALSE);
}

void AudioSystem::Seek(unsigned voice, double offsetSeconds) {
    if (impl_->Owns(voice)) alSourcef(voice, AL_SEC_OFFSET, float(offsetSeconds));
}

int AudioSystem::OpenVoices() const {
    return int(impl_->sources.size());
}

int AudioSystem::SoundingVoices() const {
    int n = 0;
    for (ALuint source : impl_->sources) {
        ALint state = 0;
        alGetSourcei(source, AL_SOURCE_STATE, &state);
        n += state == AL_PLAYING;
    }
    return n;
}

}  // namespace platform
