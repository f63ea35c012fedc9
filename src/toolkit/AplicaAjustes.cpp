#include "toolkit/AplicaAjustes.h"

#include "foundation/Ajustes.h"
#include "platform/audio/SoundPlayer.h"
#include "platform/render/ParticleEmitter.h"
#include "platform/render/UiText.h"

void AplicaAjustes() {
    using platform::SoundGroup;
    using platform::SoundPlayer;
    const float maximo = Ajustes::VOLUME_MAXIMO;
    SoundPlayer::SetGroupVolume(SoundGroup::Music, float(Ajustes::VolumeMusica()) / maximo);
    SoundPlayer::SetGroupVolume(SoundGroup::Effects, float(Ajustes::VolumeEfeitos()) / maximo);
    platform::UiText::SetTextScale(Ajustes::TextoGrande() ? ESCALA_TEXTO_GRANDE : 1.f);
    platform::ParticleEmitter::SetIntensity(Ajustes::MovimentoReduzido() ? INTENSIDADE_CALMA : 1.f);
}
