#include "menu/AcaoBotao.h"

#include "menu/AnimacoesMenu.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"

void AcaoBotao::Init() {
    SomClique::Init();
    statusMenu = platform::Engine::Current().FindObjectOfType<AnimacoesMenu>();
}

bool AcaoBotao::LojaNaFrente() const {
    const AnimacoesMenu* menu = statusMenu.Get();
    return menu && menu->LojaAnimada();
}

void AcaoBotao::EventoClique() {
    SomClique::EventoClique();
    if (nomeBotao == AcaoBotaoNomes::VOLTAR && !LojaNaFrente())
        if (AnimacoesMenu* menu = statusMenu.Get()) menu->AnimacaoCarregando();
}

void AcaoBotao::ActionFinishClique() {
    AnimacoesMenu* menu = statusMenu.Get();
    if (nomeBotao == AcaoBotaoNomes::LOJA && !LojaNaFrente()) {
        if (menu) menu->StartRoutine(menu->AnimacaoLojaEntrando());
        isBloqueado = false;
        return;
    }
    // Opened before the load: a scene name that is not registered throws, and must not leave
    // every button of the game dead.
    isBloqueado = false;
    if (nomeBotao != AcaoBotaoNomes::VOLTAR) return;
    if (LojaNaFrente())
        menu->StartRoutine(menu->AnimacaoLojaSaindo());
    else
        platform::Engine::Current().LoadScene(cenaNova);
}
