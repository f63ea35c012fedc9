#pragma once
/// Lets a scene's animations play and pause a sound by name: PlayAudio puts the clip on the
/// object's sound player and plays it (silent while all sound is off); PauseAudio pauses it.
/// It takes the object's first sound player at creation; without one it says so in the log and
/// both calls do nothing.
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace platform {
class SoundClip;
class SoundPlayer;
}  // namespace platform

class PlayAudioAnimator : public platform::Component {
  public:
    platform::Ref<platform::SoundPlayer> mSource;

    void Awake() override;
    void PlayAudio(std::shared_ptr<const platform::SoundClip> clip);
    void PauseAudio();

    LNL_CLONEABLE(PlayAudioAnimator)
};
