#include "menu/MoveCameraCinematica.h"

#include <string>

#include "menu/SceneTransaction.h"
#include "platform/core/SceneObject.h"

platform::StaticSlot<MoveCameraCinematica> MoveCameraCinematica::_this;

void MoveCameraCinematica::Awake() {
    _this.Set(this);
    if (indice >= 0 && indice < Quantidade())
        Obj().localPosition = mapaDoGibi[static_cast<size_t>(indice)];
}

void MoveCameraCinematica::Start() {
    if (indice == 0)
        move = true;
    else
        StartRoutine(Abertura());
}

platform::Routine MoveCameraCinematica::Abertura() {
    co_await platform::Wait(0.5);
    move = true;
    MoveCamera(-1);
}

void MoveCameraCinematica::MoveCamera(int dir) {
    const int alvo = indice + dir;
    if (move && alvo >= 0 && alvo < Quantidade()) {
        move = false;
        indice = alvo;
        StartRoutine(AnimeGO::MoveObject(Obj(), mapaDoGibi[static_cast<size_t>(alvo)],
                                         DURACAO_PASSO, std::to_string(alvo), this));
        return;
    }
    SceneTransaction* saida = sceneTransaction.Get();
    if (saida && alvo == Quantidade()) {
        saida->IniciaAnimacao();
        saida->ActionFinishClique();
    }
}

void MoveCameraCinematica::LerMensagem(platform::SceneObject&, const std::string&) {
    move = true;
}
