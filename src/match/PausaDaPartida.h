#pragma once
/// The pause of a match: the pause button, the back key and every interruption (focus lost, the
/// window minimised or hidden, the phone sending the game to the background) open the pause
/// panel and stop game time through the game pause (`pauseGame`, time scale 0: items, their
/// clocks, the match time, the tutorial and the results all hold). Only the child goes on:
/// coming back from an interruption shows the panel, never the running match.
/// On the panel: "Continuar" (Continua), the sound the game comes back with (the SomDaPausa
/// that carries `pauseGame`), and "Sair", which asks "Sair da partida?" and, on yes, goes to
/// `cenaMapa`. What the match has credited already (a mission's coins) stays: nothing is taken
/// back, and the store is flushed on leaving, as it is on every pause.
/// The back key closes the leave question when it is open, goes on when the panel is up, presses
/// `botaoVoltar` (the results' way to the map) once the results show it, and pauses otherwise. Time
/// never stays stopped after the match scene is gone. Log lines: "Partida valendo (faltam T s)"
/// when the match time starts, "Partida pausada (faltam T s)" once the store is flushed, "De volta
/// ao jogo: a partida segue pausada (faltam T s)", "Partida retomada (faltam T s)", "Saiu da
/// partida (faltam T s)", T the match time left with two decimals.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace platform {
class SceneObject;
}

class AbstractCliqueBounce;
class DialogoSimNao;
class GameManager;
class PauseGame;

class PausaDaPartida : public platform::Component {
  public:
    platform::Ref<GameManager> gameManager;
    platform::Ref<PauseGame> pauseGame;
    platform::Ref<platform::SceneObject> painel;
    platform::Ref<DialogoSimNao> dialogoSair;
    platform::Ref<AbstractCliqueBounce> botaoVoltar;
    std::string cenaMapa;

    bool Pausada() const;
    void Pausa();
    void Continua();
    /// Opens "Sair da partida?" over the panel.
    void PerguntaSeSai();
    void Sai();

    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

    LNL_CLONEABLE(PausaDaPartida)

  private:
    /// Brings time and the chosen sound back.
    void Retoma();
    void Diz(const std::string& oQue) const;
    bool valendo_ = false;
    bool tempoParado_ = false;
};
