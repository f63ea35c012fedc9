#include "toolkit/DialogoSimNao.h"

#include "platform/core/SceneObject.h"

void DialogoSimNao::Abre() {
    Obj().SetActive(true);
    // Opened above whatever the screen drew after it was built.
    Obj().SetSiblingIndex(Obj().Parent() ? Obj().Parent()->Children().size() - 1 : 0);
}

void DialogoSimNao::Responde(const std::function<void()>& resposta) {
    // Closed first: an answer that opens another dialog or loads a scene finds this one gone.
    if (fechaAoResponder) Obj().SetActive(false);
    if (resposta) resposta();
}
