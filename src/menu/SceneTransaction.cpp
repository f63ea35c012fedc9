#include "menu/SceneTransaction.h"

#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"

void SceneTransaction::EventoClique() {
    SomClique::EventoClique();
    IniciaAnimacao();
}

void SceneTransaction::IniciaAnimacao() {
    if (platform::Animator* a = animator.Get(); a && !triggerName.empty())
        a->SetTrigger(triggerName);
}

void SceneTransaction::ActionFinishClique() {
    StartRoutine(MakeEffect());
}

platform::Routine SceneTransaction::MakeEffect() {
    esperando_ = true;
    co_await platform::Wait(timeToWait);
    esperando_ = false;
    // Opened first: a scene name that is not registered throws, and must not leave every
    // button of the game dead.
    isBloqueado = false;
    platform::Engine::Current().LoadScene(goToScene);
}

void SceneTransaction::Abandona() {
    if (!esperando_) return;
    esperando_ = false;
    isBloqueado = false;
}

void SceneTransaction::OnDisable() {
    SomClique::OnDisable();
    Abandona();
}

void SceneTransaction::OnDestroy() {
    SomClique::OnDestroy();
    Abandona();
}
