#pragma once
/// One character's voice clips, set by the scene: encouragement, right delivery, wrong delivery.
/// The singular properties draw one clip of their list at random (see ListaDeAudios.h).
#include "platform/core/Component.h"
#include "toolkit/ListaDeAudios.h"

class AudiosPersonagem : public platform::Component {
  public:
    ListaDeAudios audiosIncentivo;
    ListaDeAudios audiosAcerto;
    ListaDeAudios audiosErro;

    const ListaDeAudios& AudiosIncentivo() const { return audiosIncentivo; }
    const ListaDeAudios& AudiosAcerto() const { return audiosAcerto; }
    const ListaDeAudios& AudiosErro() const { return audiosErro; }
    std::shared_ptr<const platform::SoundClip> AudioIncentivo() const;
    std::shared_ptr<const platform::SoundClip> AudioAcerto() const;
    std::shared_ptr<const platform::SoundClip> AudioErro() const;

    LNL_CLONEABLE(AudiosPersonagem)

  private:
    std::string DeQuem(const char* tipo) const;
};
