#pragma once
/// A skip or help button with a count of uses left (`valor`, shown on its first UI text). Its
/// object's name says which: "lib_Botao_pula" skips (the controller's CliqueAvanco),
/// "lib_Botao_ajuda" helps (CliqueAjuda); any other name never uses a count. A press always
/// clicks and bounces; a use is spent only when the controller lets it (LiberaClique), a use is
/// left and the controller did it. The last use fades the button out over a second; when its
/// bounce ends the button stops taking presses and hides itself half a second later. Without a
/// GameController in the scene the button says so in the log and only clicks.
#include "platform/core/Ref.h"
#include "toolkit/SomClique.h"

namespace platform {
class UiText;
}

class GameController;

class ControllerPuloAjuda : public SomClique {
  public:
    int valor = 0;
    platform::Ref<platform::UiText> txtValor;
    platform::Ref<GameController> controller;

    void Init() override;
    void EventoClique() override;
    void ActionFinishClique() override;
    bool Gatilho();

    LNL_CLONEABLE(ControllerPuloAjuda)

  private:
    void MostraValor();
    platform::Routine EscondeDepois();
};
