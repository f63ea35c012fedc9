#include "toolkit/Notificacoes.h"

#include <algorithm>
#include <cstdlib>

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/render/UiText.h"
#include "toolkit/AudioManager.h"

using platform::Ref;
using platform::Routine;
using platform::SceneObject;
using platform::Vec3;

namespace {

SceneObject* FilhoDireto(SceneObject* painel, std::string_view nome) {
    if (!painel) return nullptr;
    for (SceneObject* filho : painel->Children())
        if (filho->Name() == nome) return filho;
    return nullptr;
}

}  // namespace

void Notificacoes::MoveEixoY(SceneObject& go, int dir, std::string msg, float time) {
    const Vec3 fim = go.localPosition + Vec3{0, float(dir), 0};
    StartRoutine(AnimeGO::MoveObject(go, fim, time, std::move(msg), this));
}

Vec3 Notificacoes::Repouso(SceneObject& go) {
    for (const LugarDeRepouso& r : repousos_)
        if (r.objeto == &go) return r.posicao;
    std::erase_if(repousos_, [](const LugarDeRepouso& r) { return !r.objeto; });
    repousos_.push_back({&go, go.localPosition});
    return go.localPosition;
}

void Notificacoes::Entra(SceneObject& go, int dir, std::string msg, float time) {
    const Vec3 fim = Repouso(go) + Vec3{0, float(dir), 0};
    StartRoutine(AnimeGO::MoveObject(go, fim, time, std::move(msg), this));
}

void Notificacoes::VoltaAoRepouso(SceneObject& go, std::string msg, float time) {
    StartRoutine(AnimeGO::MoveObject(go, Repouso(go), time, std::move(msg), this));
}

platform::UiText* Notificacoes::TextoDe(SceneObject* painel, const char* filho, const char* qual) {
    SceneObject* objeto = FilhoDireto(painel, filho);
    platform::UiText* texto = objeto ? objeto->Get<platform::UiText>() : nullptr;
    if (!texto)
        platform::Log::Warning(std::string("O aviso de ") + qual +
                               " precisa de um painel com o "
                               "filho \"" +
                               filho + "\" com texto: ele não vai aparecer.");
    return texto;
}

void Notificacoes::TocaSomDeAviso() {
    if (AudioManager* som = AudioManager::DaCena()) som->AudioTijolinho();
}

void Notificacoes::LerMensagem(SceneObject& go, const std::string& msg) {
    const bool entrou = msg == ENTRANDO;
    if (!entrou && msg != SAINDO) return;
    if (notifPontos == &go) {
        if (entrou) StartRoutine(PontosProntoNaTela());
    } else if (notifTijolinho == &go) {
        if (entrou)
            StartRoutine(TijolinhoProntoNaTela());
        else
            animandoTijolinho = tijolinhoNaTela = false;
    } else if (notifPersonagem == &go || notifPresente == &go || notifRecorde == &go) {
        if (entrou) StartRoutine(PainelProntoNaTela(&go));
    } else if (notifGeneric == &go) {
        isAnimado = entrou;
        if (entrou) StartRoutine(ObjetoProntoNaTela());
    }
}

std::string Notificacoes::TextoPontoNovo(int n) {
    // A change of nothing reads "+0": a child would take "-0" for a loss.
    return (n >= 0 ? "+" : "-") + std::to_string(std::abs(n));
}

void Notificacoes::Pontos(int numPontosPersonagem_, int numPontos_) {
    SceneObject* painel = notifPontos.Get();
    pontosPersonagem = TextoDe(painel, "Texto", "pontos");
    pontosNovos = TextoDe(painel, "PontoNovo", "pontos");
    if (!pontosPersonagem || !pontosNovos) return;
    numPontosPersonagem = numPontosPersonagem_;
    numPontos = numPontos_;
    pontosPersonagem->SetText(std::to_string(numPontosPersonagem));
    pontosNovos->SetText(TextoPontoNovo(numPontos));
    Entra(*painel, -90, ENTRANDO, 0.2f);
}

Routine Notificacoes::PontosProntoNaTela() {
    const Ref<platform::UiText> total = pontosPersonagem, novo = pontosNovos;
    if (!total || !novo) co_return;
    const Ref<SceneObject> objetoNovo = &novo->Obj();
    StartRoutine(AnimeGO::FadeTo(*novo, 1, 0.5f));
    Entra(*objetoNovo, 80, SEM_ACAO, 0.6f);
    if (numPontos > 0) {
        numPontos = std::min(numPontos, std::max(0, MAX_PONTOS - numPontosPersonagem));
        StartRoutine(AnimeGO::NumberTo(*total, numPontosPersonagem, numPontos, 0.5f));
    }
    co_await platform::Wait(0.5);
    if (novo) StartRoutine(AnimeGO::FadeTo(*novo, 0, 0.5f));
    if (numPontos < 0) {
        numPontosPersonagem = std::max(0, numPontosPersonagem + numPontos);
        if (total) total->SetText(std::to_string(numPontosPersonagem));
    }
    co_await platform::Wait(1.5);
    if (notifPontos) VoltaAoRepouso(*notifPontos, SAINDO, 0.3f);
    if (objetoNovo) VoltaAoRepouso(*objetoNovo, SEM_ACAO, 0.1f);
}

void Notificacoes::Tijolinho(std::string msg, bool automatico, int valor) {
    if (animandoTijolinho || tijolinhoNaTela) return;
    platform::UiText* texto = TextoDe(notifTijolinho.Get(), "texto", "tijolinho");
    if (!texto) return;
    animandoTijolinho = true;
    direcaoTijolinho = valor;
    tijolinhoAutomatico = automatico;
    texto->SetText(std::move(msg));
    MoveEixoY(*notifTijolinho, valor, ENTRANDO, 0.7f);
    TocaSomDeAviso();
}

Routine Notificacoes::TijolinhoProntoNaTela() {
    tijolinhoNaTela = true;
    if (tijolinhoAutomatico) {
        animandoTijolinho = false;
        co_return;
    }
    co_await platform::Wait(3);
    if (notifTijolinho) MoveEixoY(*notifTijolinho, -direcaoTijolinho, SAINDO, 0.7f);
}

void Notificacoes::TiraTijolinhoDaTela(int valor) {
    if (animandoTijolinho || !tijolinhoNaTela || !tijolinhoAutomatico || !notifTijolinho) return;
    direcaoTijolinho = valor;
    animandoTijolinho = true;
    MoveEixoY(*notifTijolinho, valor, SAINDO, 0.7f);
}
