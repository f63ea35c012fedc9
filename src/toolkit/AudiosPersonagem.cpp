#include "toolkit/AudiosPersonagem.h"

#include <string>

#include "platform/core/SceneObject.h"

std::string AudiosPersonagem::DeQuem(const char* tipo) const {
    return std::string(tipo) + " de '" + (Owner() ? Obj().Name() : std::string("?")) + "'";
}

std::shared_ptr<const platform::SoundClip> AudiosPersonagem::AudioIncentivo() const {
    return SorteiaAudio(audiosIncentivo, DeQuem("audiosIncentivo"));
}

std::shared_ptr<const platform::SoundClip> AudiosPersonagem::AudioAcerto() const {
    return SorteiaAudio(audiosAcerto, DeQuem("audiosAcerto"));
}

std::shared_ptr<const platform::SoundClip> AudiosPersonagem::AudioErro() const {
    return SorteiaAudio(audiosErro, DeQuem("audiosErro"));
}
