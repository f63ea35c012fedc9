#pragma once
/// The sound output: one OpenAL Soft device and context, and a voice (an OpenAL source) for each
/// sound player that has played. The app installs one for the whole run, before the first scene
/// loads, and makes the synthesised sounds then, so none is made in the middle of a match:
///     platform::AudioSystem audio(headless ? platform::AudioOutput::Null
///                                          : platform::AudioOutput::Device);
///     platform::SoundLibrary::Shared().PrepareAll();
/// It is current while alive (the latest one made, as with Engine). Without one, or without a
/// device, sound players keep their whole logic (IsPlaying, position, pause) and are silent.
/// A device that cannot be opened gives exactly one warning line; OpenAL's own probing
/// messages are kept off standard error so the log stays one line per message (set
/// ALSOFT_LOGLEVEL to see them).
/// The null output uses OpenAL's null driver (ALSOFT_DRIVERS=null, unless ALSOFT_DRIVERS or
/// ALSOFT_CONF is set already, e.g. to a config with `[general] drivers=wave` and
/// `[wave] file=out.wav`, which records the mix in real time). OpenAL reads its configuration
/// once per process, at the first device opened.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/audio/SoundClip.h"

namespace platform {

enum class AudioOutput {
    Device,  // the system's sound output
    Null,    // OpenAL's null driver: nothing heard, no sound card needed (headless runs)
};

struct VoiceSettings {
    float volume = 1;
    float pitch = 1;
    bool loop = false;
};

class AudioSystem {
  public:
    /// `deviceName` picks a device by name; empty: the system's default.
    explicit AudioSystem(AudioOutput output = AudioOutput::Device, std::string deviceName = {});
    ~AudioSystem();
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    /// The system in use, or nullptr when none is installed.
    static AudioSystem* Current();
    bool HasDevice() const;
    /// Different for every system made in the process: voices never outlive their system.
    uint64_t Serial() const { return serial_; }

    // Voices, for SoundPlayer. Voice 0 is silent: every call on it does nothing.
    unsigned OpenVoice();
    void CloseVoice(unsigned voice);
    void Start(unsigned voice, const std::shared_ptr<const SoundClip>& clip,
               const VoiceSettings& settings, double offsetSeconds);
    void Pause(unsigned voice);
    void Resume(unsigned voice);
    void Stop(unsigned voice);
    void Apply(unsigned voice, const VoiceSettings& settings);
    void Seek(unsigned voice, double offsetSeconds);
    /// How many voices exist, and how many of them OpenAL is sounding right now.
    int OpenVoices() const;
    int SoundingVoices() const;

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    AudioSystem* previous_;
    uint64_t serial_;
};

}  // namespace platform
