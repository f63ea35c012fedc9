#pragma once
/// The brick notice's sounds, set by the scene; `Audio` draws one at random.
#include "platform/core/Component.h"
#include "toolkit/ListaDeAudios.h"

class AudiosTijolinho : public platform::Component {
  public:
    ListaDeAudios audios;

    std::shared_ptr<const platform::SoundClip> Audio() const {
        return SorteiaAudio(audios, "audios do tijolinho");
    }

    LNL_CLONEABLE(AudiosTijolinho)
};
