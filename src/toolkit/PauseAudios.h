#pragma once
/// The global sound pause: one flag for the whole program, false at start, never stored, kept
/// across scene loads. Every sound that must respect the sound switch starts through
/// Util::PlayAudioSource, which reads PauseAll(). The sound button itself (a bouncing click
/// button with its icon) joins this class with the audio control work; the flag and the switch
/// stay static so that anything can read or flip them.
class PauseAudios {
  public:
    static bool PauseAll() { return pauseAll; }
    /// Sets the flag; pausing pauses every sound player of "SoundManager", resuming resumes
    /// only its first player (index 0). Paused players keep their position.
    static void PauseOrStartAll(bool pause);

  private:
    static inline bool pauseAll = false;
};
