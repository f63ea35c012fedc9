#include "toolkit/SomClique.h"

#include <vector>

#include "platform/audio/SoundPlayer.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "toolkit/Util.h"

namespace {

constexpr size_t kPlayerDoClique = 1;

}  // namespace

void SomClique::Init() {
    soundManager = platform::Engine::Current().Find("SoundManager");
    if (!soundManager)
        platform::Log::Warning("O botão '" + Obj().Name() +
                               "' não achou o objeto \"SoundManager\" na cena: ele vai funcionar "
                               "sem som (ponha um \"SoundManager\" na cena).");
}

void SomClique::EventoClique() {
    platform::SceneObject* gerente = soundManager.Get();
    if (!gerente) return;
    std::vector<platform::SoundPlayer*> players = gerente->GetAll<platform::SoundPlayer>();
    if (players.size() <= kPlayerDoClique) {
        platform::Log::Warning("O \"SoundManager\" tem " + std::to_string(players.size()) +
                               " tocador(es) de som; o clique do botão '" + Obj().Name() +
                               "' toca no segundo: ponha os quatro.");
        soundManager = nullptr;  // said once; from now on the button is silent
        return;
    }
    platform::SoundPlayer* player = players[kPlayerDoClique];
    if (boing) player->SetClip(boing);
    Util::PlayAudioSource(player);
}
