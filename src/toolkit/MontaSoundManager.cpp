#include "platform/audio/SoundLibrary.h"
#include "platform/audio/SoundPlayer.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "toolkit/AplicaAjustes.h"
#include "toolkit/AudioManager.h"
#include "toolkit/AudiosPersonagem.h"
#include "toolkit/AudiosTijolinho.h"
#include "toolkit/SomDaCena.h"
#include "toolkit/TocaAoComecar.h"
#include "toolkit/VozesDosPersonagens.h"

namespace {

// The music sits under the effects: a child must hear the pop of every catch over it.
constexpr float VOLUME_MUSICA = 0.45f;
constexpr int PLAYERS = 4;

void PoeVozes(AudioManager& gerente) {
    for (const VozesDeUmPersonagem& v : VozesDosPersonagens()) {
        auto& objeto = platform::Engine::Current().Create("Vozes_" + v.nome, &gerente.Obj());
        auto& audios = objeto.Add<AudiosPersonagem>();
        audios.audiosIncentivo = v.incentivo;
        audios.audiosAcerto = v.acerto;
        audios.audiosErro = v.erro;
        gerente.listPersonagens.push_back(&objeto);
    }
    auto& tijolinho = platform::Engine::Current().Create("Tijolinho", &gerente.Obj());
    tijolinho.Add<AudiosTijolinho>().audios = {
        platform::SoundLibrary::Shared().Get(platform::sounds::kNotice)};
    gerente.tijolinho = &tijolinho;
}

}  // namespace

platform::SceneObject& BuildSoundManager(platform::Scene& scene, std::string_view musica) {
    AplicaAjustes();
    auto& objeto = scene.Create("SoundManager");
    objeto.SetTag("SoundManager");
    for (int i = 0; i < PLAYERS; ++i) objeto.Add<platform::SoundPlayer>();
    if (!musica.empty()) {
        auto* player = objeto.GetAll<platform::SoundPlayer>().front();
        player->SetClip(platform::SoundLibrary::Shared().Get(musica));
        player->SetLoop(true);
        player->SetVolume(VOLUME_MUSICA);
        player->SetGroup(platform::SoundGroup::Music);
        objeto.Add<TocaAoComecar>();
    }
    PoeVozes(objeto.Add<AudioManager>());
    return objeto;
}
