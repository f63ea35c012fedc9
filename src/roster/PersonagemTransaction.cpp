#include "roster/PersonagemTransaction.h"

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "roster/ConfigBrivanos.h"
#include "roster/PersonagemMono.h"
#include "toolkit/AudioManager.h"

void PersonagemTransaction::Init() {
    SceneTransaction::Init();
    if (auto* pai = Obj().Parent()) cartao = pai->Get<PersonagemMono>();
}

void PersonagemTransaction::EventoClique() {
    SceneTransaction::EventoClique();
    ConfigBrivanos* config = ConfigBrivanos::FindMe();
    if (!cartao || !config) return;
    config->SetPersonagem(cartao->personagem);
    if (!config->GetPersonagem()) return;
    if (auto* gerente = platform::Engine::Current().Find("SoundManager"))
        if (auto* vozes = gerente->Get<AudioManager>())
            vozes->AudioPersonagemSelecionado(cartao->personagem);
}
