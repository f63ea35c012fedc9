#include "match/PausaDaPartida.h"

#include <cstdio>

#include "match/GameManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/input/BackKey.h"
#include "platform/store/PreferenceStore.h"
#include "toolkit/AbstractCliqueBounce.h"
#include "toolkit/DialogoSimNao.h"
#include "toolkit/PauseAudios.h"
#include "toolkit/PauseGame.h"
#include "toolkit/SomDaPausa.h"

bool PausaDaPartida::Pausada() const {
    return pauseGame && pauseGame->IsPaused();
}

void PausaDaPartida::Diz(const std::string& oQue) const {
    char tempo[32];
    std::snprintf(tempo, sizeof tempo, "%.2f", gameManager ? gameManager->tempoDeJogo : 0.f);
    platform::Log::Info(oQue + " (faltam " + tempo + " s)");
}

void PausaDaPartida::Pausa() {
    if (!pauseGame) {
        platform::Log::Warning("A pausa da partida não tem o PauseGame: a partida não pausa.");
        return;
    }
    if (painel) painel->SetActive(true);
    if (Pausada()) return;
    // The sound the child had is what the game comes back with, whatever the pause holds now.
    if (auto* som = pauseGame->Obj().Get<SomDaPausa>()) {
        som->somLigado = !PauseAudios::PauseAll();
        som->MostraEscolha();
    }
    pauseGame->PauseOrStart();
    tempoParado_ = true;
    // A child who leaves the phone now may never come back to this match: what it earned so far
    // must be on the disk, before the line that says the match is paused.
    platform::PreferenceStore::Current().Flush();
    Diz("Partida pausada");
}

void PausaDaPartida::Retoma() {
    if (!Pausada()) return;
    pauseGame->PauseOrStart();
    tempoParado_ = false;
    const auto* som = pauseGame->Obj().Get<SomDaPausa>();
    if (som && !som->somLigado) PauseAudios::PauseOrStartAll(true);
}

void PausaDaPartida::Continua() {
    if (!Pausada()) return;
    if (dialogoSair) dialogoSair->Obj().SetActive(false);
    if (painel) painel->SetActive(false);
    Retoma();
    Diz("Partida retomada");
}

void PausaDaPartida::PerguntaSeSai() {
    if (dialogoSair) dialogoSair->Abre();
}

void PausaDaPartida::Sai() {
    Retoma();
    Diz("Saiu da partida");
    platform::PreferenceStore::Current().Flush();
    if (!cenaMapa.empty()) platform::Engine::Current().LoadScene(cenaMapa);
}

void PausaDaPartida::Update() {
    if (!valendo_ && gameManager && gameManager->startGame) {
        valendo_ = true;
        Diz("Partida valendo");
    }
    if (!platform::BackKey::PressedThisFrame()) return;
    if (dialogoSair && dialogoSair->Obj().ActiveSelf()) {
        dialogoSair->Obj().SetActive(false);
    } else if (Pausada()) {
        Continua();
    } else if (AbstractCliqueBounce* voltar = botaoVoltar.Get();
               voltar && voltar->IsActiveAndEnabled()) {
        // As a finger would: the click lock holds it while another button is busy.
        if (!AbstractCliqueBounce::isBloqueado) voltar->OnUiPress();
    } else {
        Pausa();
    }
}

void PausaDaPartida::OnApplicationPause(bool paused) {
    if (paused)
        Pausa();
    else if (Pausada())
        Diz("De volta ao jogo: a partida segue pausada");
}

void PausaDaPartida::OnDestroy() {
    // Time and the sound switch belong to the whole program: a match closed while paused must
    // not leave the next screen frozen and silent.
    if (!tempoParado_) return;
    tempoParado_ = false;
    platform::Time::SetTimeScale(1);
    PauseAudios::PauseOrStartAll(false);
}
