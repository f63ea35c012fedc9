#include "scenes/jogo/JogoSom.h"

#include "platform/audio/SoundLibrary.h"
#include "platform/audio/SoundPlayer.h"
#include "platform/audio/SynthSounds.h"
#include "platform/core/Scene.h"
#include "toolkit/TocaAoComecar.h"

namespace {
// The music sits under the effects: a child must hear the pop of every catch over it.
constexpr float VOLUME_MUSICA = 0.45f;
}  // namespace

platform::SceneObject& BuildSoundManager(platform::Scene& scene) {
    auto& gerente = scene.Create("SoundManager");
    gerente.SetTag("SoundManager");
    auto& musica = gerente.Add<platform::SoundPlayer>();
    musica.SetClip(platform::SoundLibrary::Shared().Get(platform::sounds::kMusic));
    musica.SetLoop(true);
    musica.SetVolume(VOLUME_MUSICA);
    // The warning's clip is set by the time bar when it plays.
    gerente.Add<platform::SoundPlayer>();
    gerente.Add<TocaAoComecar>();
    return gerente;
}
