#include "missions/GerenciadorMissaoAtiva.h"

#include <algorithm>

#include "foundation/Cronometro.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/render/UiImage.h"
#include "platform/render/UiText.h"
#include "toolkit/AbstractCliqueBounce.h"
#include "toolkit/AnimeGO.h"

using TIPO_MISSAO = ControleMissoes::TIPO_MISSAO;

namespace {

void Mostra(platform::SceneObject* objeto, bool ativo) {
    if (objeto) objeto->SetActive(ativo);
}

template <class T>
void Mostra(const platform::Ref<T>& componente, bool ativo) {
    if (componente) componente->Obj().SetActive(ativo);
}

void Escreve(const platform::Ref<platform::UiText>& texto, std::string conteudo) {
    if (texto) texto->SetText(std::move(conteudo));
}

}  // namespace

void GerenciadorMissaoAtiva::Start() {
    cronometro = Obj().Get<Cronometro>();
    if (!cronometro)
        platform::Log::Warning("GerenciadorMissaoAtiva: a tarja '" + Obj().Name() +
                               "' não tem Cronometro; ponha um no mesmo objeto para medir o "
                               "período da missão");
    ControleMissoes::CriaOuRecuperaMissao();
    missao = &ControleMissoes::MissaoAtual();
    if (missao->IsAtivo() && cronometro)
        cronometro->SetChave(std::string(ControleMissoes::chave_missao));
    ExibeTextoAbreFechaTarjeta();
    begin = platform::Time::RealtimeSinceStartup();
}

void GerenciadorMissaoAtiva::ExibeTextoAbreFechaTarjeta() {
    Escreve(textoMissao, missao->textoMissao);
    Escreve(valorMissao, std::to_string(missao->premio) + SUFIXO_PREMIO);
    Mostra(bau, !flagAbraFechaMissoes);
    Mostra(botaoPlayMissao.Get(), flagAbraFechaMissoes);
    ExibeImagens();
}

void GerenciadorMissaoAtiva::Update() {
    if (!missao) return;
    if (platform::Time::RealtimeSinceStartup() <= begin + timeVerificacao) return;
    Verifica();
    begin = platform::Time::RealtimeSinceStartup();
}

void GerenciadorMissaoAtiva::Verifica() {
    if (missao->IsConcluido()) {
        Escreve(textoMissao, TEXTO_CONCLUIDA);
        Escreve(textoAuxiliar, TEXTO_PROXIMA);
        Escreve(valorMissao, "");
    }
    if (missao->IsAtivo() && cronometro) {
        if (cronometro->IsTempoAtivo()) {
            if (flagAbraFechaMissoes && tempoMissao && !tempoMissao->Obj().ActiveSelf())
                Mostra(tempoMissao, true);
            Escreve(tempoMissao, cronometro->ToString());
        } else {
            ControleMissoes::CriaOuRecuperaMissao();
            missao = &ControleMissoes::MissaoAtual();
            Mostra(tempoMissao, false);
            ExibeTextoAbreFechaTarjeta();
            Escreve(textoAuxiliar, "");
        }
    }
    ExibeImagens();
}

void GerenciadorMissaoAtiva::IniciaMissao(Cronometro& con) {
    ControleMissoes::IniciaMissao(con);
    liberaTravaPendente_ = true;
    StartRoutine(DelayIniciaMissao(1));
}

void GerenciadorMissaoAtiva::AbreOuFechaMissoes() {
    if (movimento) return;
    platform::Vec3 fim = Obj().localPosition;
    fim.x += flagAbraFechaMissoes ? -DESLOCAMENTO : DESLOCAMENTO;
    StartRoutine(AnimeGO::MoveObject(Obj(), fim, 1, "", nullptr));
    movimento = true;
    StartRoutine(DelayAbreFechaMissoes(1));
}

platform::Routine GerenciadorMissaoAtiva::DelayAbreFechaMissoes(float delay) {
    co_await platform::Wait(0.8 * delay);
    flagAbraFechaMissoes = !flagAbraFechaMissoes;
    if (seta) seta->localEuler.z = flagAbraFechaMissoes ? 180.f : 0.f;
    if (!missao->IsAtivo()) {
        Mostra(botaoPlayMissao.Get(), flagAbraFechaMissoes);
        Mostra(bau, !flagAbraFechaMissoes);
    }
    co_await platform::Wait(0.2 * delay);
    movimento = false;
}

platform::Routine GerenciadorMissaoAtiva::DelayIniciaMissao(float delay) {
    co_await platform::Wait(delay);
    Mostra(botaoPlayMissao.Get(), false);
    Mostra(bau, true);
    AbstractCliqueBounce::isBloqueado = false;
    liberaTravaPendente_ = false;
    AbreOuFechaMissoes();
}

void GerenciadorMissaoAtiva::OnDisable() {
    // The delayed start dies with the band (the back key may leave the map within its second):
    // the lock it was to open would otherwise keep every button of the next screen dead.
    if (liberaTravaPendente_) AbstractCliqueBounce::isBloqueado = false;
    liberaTravaPendente_ = false;
}

const GerenciadorMissaoAtiva::Pictograma* GerenciadorMissaoAtiva::PictogramaDe(
    const ControleMissoes::Missao& m) const {
    const auto tipo = static_cast<TIPO_MISSAO>(m.tipo);
    const std::string chave =
        tipo == TIPO_MISSAO::COLETAR_OBJETOS_TIPO ? m.tipoDeLixoObjetivo : ToString(tipo);
    auto p = pictogramas.find(chave);
    return p == pictogramas.end() ? nullptr : &p->second;
}

void GerenciadorMissaoAtiva::ExibeImagens() {
    const ControleMissoes::Missao& m = *missao;
    if (const Pictograma* p = PictogramaDe(m)) {
        if (pictograma) pictograma->SetSprite(p->sprite);
        if (discoPictograma) discoPictograma->SetColor(p->cor);
    }
    // Progress past the objective (points of the last event) still fills the bar once.
    const int feito = std::clamp(m.pontuacao, 0, std::max(m.objetivo, 0));
    if (barraProgresso)
        barraProgresso->SetFillAmount(m.objetivo > 0 ? static_cast<float>(feito) / m.objetivo : 0);
    Escreve(textoProgresso, std::to_string(feito) + " / " + std::to_string(m.objetivo));
    if (bau) bau->SetSprite(m.IsConcluido() ? bauAberto : bauFechado);
    Mostra(moeda.Get(), !m.IsConcluido());
}
