#include "toolkit/PauseAudios.h"

#include "platform/audio/SoundPlayer.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/render/UiImage.h"

void PauseAudios::PauseOrStartAll(bool pause) {
    pauseAll = pause;
    if (!platform::Engine::HasCurrent()) return;
    platform::SceneObject* gerente = platform::Engine::Current().Find("SoundManager");
    if (!gerente) return;
    std::vector<platform::SoundPlayer*> players = gerente->GetAll<platform::SoundPlayer>();
    if (pause) {
        for (platform::SoundPlayer* p : players) p->Pause();
    } else if (!players.empty()) {
        // Only the music player comes back; effects paused mid-way stay quiet until replayed.
        players.front()->UnPause();
    }
}

void PauseAudios::Init() {
    SomClique::Init();
    platform::SceneObject* icone = nullptr;
    for (platform::SceneObject* filho : Obj().Children())
        if (filho->Name() == "icone") {
            icone = filho;
            break;
        }
    imgIcone = icone ? icone->Get<platform::UiImage>() : nullptr;
    if (!imgIcone)
        platform::Log::Warning("O botão de som '" + Obj().Name() +
                               "' não tem um filho \"icone\" com imagem: ele liga e desliga o "
                               "som, mas não mostra como está.");
    SetIcone();
}

void PauseAudios::SetIcone() {
    iconeMostraPausa_ = pauseAll;
    if (platform::UiImage* imagem = imgIcone.Get()) imagem->sprite = pauseAll ? iconeOff : iconeOn;
}

void PauseAudios::EventoClique() {
    SomClique::EventoClique();
    PauseOrStartAll(!pauseAll);
    SetIcone();
}

void PauseAudios::ActionFinishClique() {
    isBloqueado = false;
}

void PauseAudios::Update() {
    if (iconeMostraPausa_ != pauseAll) SetIcone();
}
