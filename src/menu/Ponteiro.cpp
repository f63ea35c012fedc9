#include "menu/Ponteiro.h"

#include <cmath>

#include "menu/AnimacoesMenu.h"
#include "menu/Cenarios.h"
#include "menu/ItemEspacoMenu.h"
#include "platform/anim/Animator.h"
#include "platform/core/SceneObject.h"

void Ponteiro::SetPositionPonteiro() {
    if (!Obj().ActiveSelf()) Obj().SetActive(true);
    // With no background set alive (a scene without one) there is no current place to stand on.
    const int atual = Cenarios::Instance() ? Cenarios::Instance()->IndexCenario() : -1;
    for (size_t i = 0; i < ancoras.size(); ++i) {
        if (static_cast<int>(i) != atual) continue;
        if (const platform::SceneObject* a = ancoras[i].Get())
            Obj().localPosition = a->localPosition;
        break;
    }
    ponteiroLiberado = true;
}

void Ponteiro::MovePonteiroPara(ItemEspacoMenu& itemDestino) {
    destino = &itemDestino;
    const platform::Vec3 alvo = itemDestino.AnchorPosition();
    // He looks where he walks; a place straight above or below keeps the way he faced.
    if (platform::SceneObject* f = figura.Get()) {
        const float dx = alvo.x - Obj().localPosition.x;
        if (std::abs(dx) > 1e-4f) f->localScale.x = std::abs(f->localScale.x) * (dx < 0 ? -1 : 1);
    }
    if (platform::Animator* a = passos.Get()) a->SetTrigger("gatilho_andando");
    StartRoutine(AnimeGO::MoveObject(Obj(), alvo, velocidadeMovimento, "move", this));
}

void Ponteiro::LerMensagem(platform::SceneObject&, const std::string&) {
    if (platform::Animator* a = passos.Get()) a->SetTrigger("gatilho_parado");
    AnimacoesMenu* menu = animacoes.Get();
    ItemEspacoMenu* item = destino.Get();
    if (menu && item) menu->StartRoutine(menu->AnimacaoItemMenu(*item));
}
