#include "match/CameraManager.h"

#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"

using platform::Animator;
using platform::Ref;
using platform::SceneObject;

Ref<Animator> CameraManager::animacoes;
Ref<SceneObject> CameraManager::fundoPreto;

void CameraManager::Awake() {
    animacoes = Obj().Get<Animator>();
    // The backdrop is looked up among every object, active or not, so that a scene may build it
    // inactive; it is hidden at once either way.
    fundoPreto = nullptr;
    for (SceneObject* o : platform::Engine::Current().AllObjects())
        if (o->Name() == NOME_FUNDO_PRETO) {
            fundoPreto = o;
            break;
        }
    if (fundoPreto) fundoPreto->SetActive(false);
}

void CameraManager::Dispara(const char* gatilho) {
    if (Animator* a = animacoes.Get()) a->SetTrigger(gatilho);
}

void CameraManager::CameraBaixo() {
    Dispara(GATILHO_BAIXO);
}
void CameraManager::CameraCentro() {
    Dispara(GATILHO_CENTRO);
}
void CameraManager::CameraCima() {
    Dispara(GATILHO_CIMA);
}

void CameraManager::StatusFundoPreto(bool status) {
    if (SceneObject* f = fundoPreto.Get()) f->SetActive(status);
}
