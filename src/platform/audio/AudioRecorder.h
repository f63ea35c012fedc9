#pragma once
/// Records what the sound players did (plays, pauses, resumes and stops) while alive, with or
/// without an audio device: what played, on which object, with which pitch, and when (the
/// engine's real time, which drives sound). Install one in a test, act, then read Events().
/// Recorders nest: the innermost one records, and the previous one is back when it is gone.
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct SoundEvent {
    enum class Kind { Play, Pause, Resume, Stop };
    Kind kind;
    std::string clip;    // the clip's name
    std::string object;  // the player's scene object
    float pitch;
    float volume;
    bool loop;
    double realSeconds;      // engine real time of the call
    double positionSeconds;  // where in the clip (Pause, Resume, Stop)
};

class AudioRecorder {
  public:
    AudioRecorder();
    ~AudioRecorder();
    AudioRecorder(const AudioRecorder&) = delete;
    AudioRecorder& operator=(const AudioRecorder&) = delete;

    const std::vector<SoundEvent>& Events() const { return events_; }
    /// Only the plays, in order.
    std::vector<SoundEvent> Plays() const;
    /// How many times a clip of that name was started.
    int CountPlays(std::string_view clip) const;
    void Clear() { events_.clear(); }

    /// Called by the sound players.
    static void Note(SoundEvent event);

  private:
    std::vector<SoundEvent> events_;
    AudioRecorder* previous_;
};

}  // namespace platform
