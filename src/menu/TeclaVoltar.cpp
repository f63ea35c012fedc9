#include "menu/TeclaVoltar.h"

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/input/BackKey.h"
#include "toolkit/AbstractCliqueBounce.h"

void TeclaVoltar::Update() {
    if (!platform::BackKey::PressedThisFrame() || AbstractCliqueBounce::isBloqueado) return;
    if (AbstractCliqueBounce* b = botao.Get(); b && b->IsActiveAndEnabled()) {
        b->OnUiPress();
        return;
    }
    if (!cenaSemBotao.empty()) platform::Engine::Current().LoadScene(cenaSemBotao);
}
