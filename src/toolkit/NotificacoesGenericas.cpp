#include "toolkit/NotificacoesGenericas.h"

#include "platform/core/SceneObject.h"
#include "toolkit/AudioManager.h"

platform::Vec3 NotificacoesGenericas::Repouso() {
    if (!repouso_) repouso_ = Obj().localPosition;
    return *repouso_;
}

void NotificacoesGenericas::Notifica() {
    movimento = true;
    EventoEntrarNaTela();
}

void NotificacoesGenericas::EventoEntrarNaTela() {
    StartRoutine(AnimeGO::MoveObject(Obj(), Repouso() + move, tempoAnimacao, ENTRANDO, this));
    if (tocaSom)
        if (AudioManager* som = AudioManager::DaCena()) som->AudioTijolinho();
}

void NotificacoesGenericas::EventoSaidaDaTela() {
    StartRoutine(AnimeGO::MoveObject(Obj(), Repouso(), tempoAnimacao, SAINDO, this));
}

void NotificacoesGenericas::LerMensagem(platform::SceneObject&, const std::string& msg) {
    if (msg == ENTRANDO)
        StartRoutine(AguardaParaDispararEventoSaidaDaTela());
    else if (msg == SAINDO)
        movimento = false;
}

platform::Routine NotificacoesGenericas::AguardaParaDispararEventoSaidaDaTela() {
    co_await platform::Wait(aguardaParaSair);
    EventoSaidaDaTela();
}
