#pragma once
/// Makes the sound players of its object and active descendants follow the sound switch: when
/// all sound is switched off it pauses those whose object is active, and when it comes back on
/// it resumes them. It applies the switch at creation and whenever the switch changes; a player
/// whose object is inactive at that moment is left as it is.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace platform {
class SoundPlayer;
}

class PauseAudiosLocal : public platform::Component {
  public:
    std::vector<platform::Ref<platform::SoundPlayer>> audiosLocal;
    bool ultimaCondicao = false;

    void Awake() override { SetStatusAudio(); }
    void Update() override;
    void SetStatusAudio();

    LNL_CLONEABLE(PauseAudiosLocal)
};
