#pragma once
/// Pauses and resumes the whole game: time stops (time scale 0: physics, tweens and waits hold)
/// and all sound with it, through the sound switch of the same object; resuming brings time back
/// to normal speed and the music. It needs a PauseAudios on its object; without one it still
/// pauses time and says in the log that sound is left as it is.
/// `IsPaused` written directly is followed on the next frame: the game switches to the state
/// written (a write of the state it is already in changes nothing).
#include "platform/core/Component.h"

class PauseGame : public platform::Component {
  public:
    bool isPaused = false;
    bool lastCondition = false;

    bool IsPaused() const { return isPaused; }
    void SetIsPaused(bool paused) { isPaused = paused; }

    /// Switches between paused and running.
    void PauseOrStart();
    void Update() override;

    LNL_CLONEABLE(PauseGame)
};
