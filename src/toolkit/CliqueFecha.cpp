#include "toolkit/CliqueFecha.h"

#include "platform/core/SceneObject.h"

void CliqueFecha::ActionFinishClique() {
    if (platform::SceneObject* painel = clicado.Get()) painel->SetActive(false);
    isBloqueado = false;
}
