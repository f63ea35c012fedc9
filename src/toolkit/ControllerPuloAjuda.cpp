#include "toolkit/ControllerPuloAjuda.h"

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/render/UiText.h"
#include "toolkit/AnimeGO.h"
#include "toolkit/GameController.h"

void ControllerPuloAjuda::Init() {
    SomClique::Init();
    txtValor = Obj().GetInChildren<platform::UiText>(true);
    MostraValor();
    controller = GameController::FindMe();
    if (!controller)
        platform::Log::Warning("O botão '" + Obj().Name() +
                               "' não achou um GameController na cena: ele só clica.");
}

void ControllerPuloAjuda::MostraValor() {
    if (platform::UiText* texto = txtValor.Get()) texto->SetText(std::to_string(valor));
}

bool ControllerPuloAjuda::Gatilho() {
    GameController* c = controller.Get();
    if (!c) return false;
    if (Obj().Name() == "lib_Botao_pula") return c->CliqueAvanco();
    if (Obj().Name() == "lib_Botao_ajuda") return c->CliqueAjuda();
    return false;
}

void ControllerPuloAjuda::EventoClique() {
    SomClique::EventoClique();
    GameController* c = controller.Get();
    if (!c || !c->LiberaClique() || valor <= 0 || !Gatilho()) return;
    c->SetLiberaClique(false);
    --valor;
    MostraValor();
    if (valor == 0) StartRoutine(AnimeGO::FadeRendererUI(*this, 0, 1));
}

void ControllerPuloAjuda::ActionFinishClique() {
    isBloqueado = false;
    if (valor != 0) return;
    StartRoutine(EscondeDepois());
    // Switched off only now: switching off mid-bounce would cut the click short and open the
    // lock while the button still hops. The lock keeps presses away until then anyway.
    SetEnabled(false);
}

platform::Routine ControllerPuloAjuda::EscondeDepois() {
    co_await platform::Wait(0.5);
    Obj().SetActive(false);
}
