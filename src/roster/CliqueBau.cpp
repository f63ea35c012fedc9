#include "roster/CliqueBau.h"

#include "platform/anim/Animator.h"
#include "platform/core/SceneObject.h"
#include "roster/ConfigBrivanos.h"
#include "roster/GradeDePresentes.h"
#include "roster/PersonagemMono.h"

void CliqueBau::Init() {
    SomClique::Init();
    if (auto* pai = Obj().Parent()) cartao = pai->Get<PersonagemMono>();
}

void CliqueBau::ActionFinishClique() {
    ConfigBrivanos* config = ConfigBrivanos::FindMe();
    Personagem* persona = cartao && config ? config->ParsePersonagem(cartao->personagem) : nullptr;
    if (GradeDePresentes* grade = GradeDePresentes::FindMe(); grade && persona) {
        grade->ExibeGradeDePresentes(persona);
        Acalma();
    }
    isBloqueado = false;
}

void CliqueBau::ChamaAtencao() {
    Avisa(true);
}
void CliqueBau::Acalma() {
    Avisa(false);
}

void CliqueBau::Avisa(bool chamando) {
    if (auto* aviso = Obj().Find("Aviso")) aviso->SetActive(chamando);
    if (auto* animator = Obj().Get<platform::Animator>())
        animator->SetTrigger(chamando ? GATILHO_CHAMA : GATILHO_CALMO);
}
