// Levels, points, deliveries and the mission check of the match driver.
#include <stdexcept>
#include <string>

#include "foundation/Database.h"
#include "match/AvisosPartida.h"
#include "match/GameManager.h"
#include "match/Lixo.h"
#include "match/LixoResources.h"
#include "match/OuvinteDaColeta.h"
#include "match/ParedeLimite.h"
#include "match/TextoNumero.h"
#include "match/VozesDaPartida.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Body.h"
#include "platform/render/UiText.h"
#include "platform/store/PreferenceStore.h"
#include "stage/Personagens.h"
#include "toolkit/NotificacoesGenericas.h"

namespace {

std::string TextoMissaoConcluida(int moedas) {
    std::string texto = GameManager::TEXTO_MISSAO_CONCLUIDA;
    const std::string marca = "{0}";
    texto.replace(texto.find(marca), marca.size(), std::to_string(moedas));
    return texto;
}

}  // namespace

void GameManager::StartPontuacaoDosNiveis() {
    const int32_t limiares[NIVEIS - 1] = {pontuacaoNivel1Para2, pontuacaoNivel2Para3,
                                          pontuacaoNivel3Para4, pontuacaoNivel4Para5,
                                          pontuacaoNivel5Para6, pontuacaoNivel6Para7};
    for (int i = 1; i < NIVEIS - 1; ++i)
        if (limiares[i] < limiares[i - 1]) throw std::logic_error(ERRO_NIVEIS);
    pontos = 0;
    dificuldadeAtual = 0;
    dificuldadeNiveis.insert(dificuldadeNiveis.end(), std::begin(limiares), std::end(limiares));
    const int32_t itens[NIVEIS] = {lixosPorDisparoN1, lixosPorDisparoN2, lixosPorDisparoN3,
                                   lixosPorDisparoN4, lixosPorDisparoN5, lixosPorDisparoN6,
                                   lixosPorDisparoN7};
    const int32_t organicos[NIVEIS] = {probabilidadeOrganicoN1, probabilidadeOrganicoN2,
                                       probabilidadeOrganicoN3, probabilidadeOrganicoN4,
                                       probabilidadeOrganicoN5, probabilidadeOrganicoN6,
                                       probabilidadeOrganicoN7};
    const float tempos[NIVEIS] = {tempoParaColetaN1, tempoParaColetaN2, tempoParaColetaN3,
                                  tempoParaColetaN4, tempoParaColetaN5, tempoParaColetaN6,
                                  tempoParaColetaN7};
    for (int i = 0; i < NIVEIS; ++i)
        configNiveis.push_back(
            {static_cast<float>(itens[i]), static_cast<float>(organicos[i]), tempos[i]});
    CarregaNivel(0);
}

void GameManager::CarregaNivel(int nivel) {
    const auto& linha = configNiveis.at(static_cast<size_t>(nivel));
    lixosPorDisparo = static_cast<int32_t>(linha.at(0));
    probabilidadeOrganico = static_cast<int32_t>(linha.at(1));
    tempoParaColeta = linha.at(2);
}

void GameManager::CheckDificuldade() {
    const int32_t antes = dificuldadeAtual;
    while (dificuldadeAtual < NIVEIS - 1 &&
           pontos >= dificuldadeNiveis.at(static_cast<size_t>(dificuldadeAtual))) {
        dificuldadeAtual += 1;
        CarregaNivel(dificuldadeAtual);
        platform::Log::Info("LEVEL UP!! Nivel " + std::to_string(dificuldadeAtual + 1));
    }
    // Several levels passed at once show one burst, with the level reached.
    if (dificuldadeAtual != antes && avisos) avisos->SubiuDeNivel(dificuldadeAtual + 1);
}

void GameManager::AddPontos(int pontosGanhos) {
    // The results have taken the score: a combo whose finger lifts in the last frame, or an
    // item swept then, must not change what was recorded.
    if (partidaEncerrada) return;
    pontos += pontosGanhos;
    MostraPlacar();
    CheckDificuldade();
    CheckMissao(ControleMissoes::TIPO_MISSAO::FAZER_PONTOS, "", pontosGanhos);
    platform::Log::Info(std::to_string(pontosGanhos) +
                        " pontos ganhos! Total: " + std::to_string(pontos));
}

void GameManager::PlayAudioCombo(int size) {
    if (auto* recursos = Obj().Get<LixoResources>()) recursos->PlayAudioCombo(size);
}

void GameManager::ExecuteColeta(Lixo& lixo, platform::SceneObject* cesto) {
    const bool esquerdo = cesto && cestoEsquerdo == cesto;
    const bool direito = cesto && cestoDireito == cesto;
    const bool acertou =
        (esquerdo && lixo.GetTipo() == tipoEsquerdo) || (direito && lixo.GetTipo() == tipoDireito);
    float empurrao = 0;
    if (esquerdo) {
        if (personagens) personagens->Coleta(PersonagensLado::ESQUERDO, acertou);
        VozDaColeta(PersonagensLado::ESQUERDO, acertou);
        empurrao = 30;
    } else if (direito) {
        if (personagens) personagens->Coleta(PersonagensLado::DIREITO, acertou);
        VozDaColeta(PersonagensLado::DIREITO, acertou);
        empurrao = -30;
    }
    if (acertou) {
        ++acertosNaPartida;
        AddPontos(acerto);
        CheckMissao(ControleMissoes::TIPO_MISSAO::COLETAR_OBJETOS_TIPO, ToString(lixo.GetTipo()),
                    1);
        platform::Engine::Current().Destroy(lixo.Obj());
        OuvinteDaColeta::AvisaEntrega(*this, lixo, true);
        return;
    }
    tempoDeJogo -= tempoPenalidadeErro;
    if (avisos) avisos->Penalidade(lixo.Obj().Position().XY(), tempoPenalidadeErro);
    if (auto* body = lixo.Obj().Get<platform::Body>()) {
        body->SetKinematic(false);
        body->AddImpulse({empurrao, 20});
    }
    if (paredesLimite)
        if (auto* paredes = paredesLimite->Get<ParedeLimite>()) paredes->RemovePulaPula(lixo);
    platform::Log::Info("Errou! Perdeu " + TextoNumero(tempoPenalidadeErro) + " segundos");
    OuvinteDaColeta::AvisaEntrega(*this, lixo, false);
}

void GameManager::CheckMissao(ControleMissoes::TIPO_MISSAO missao, std::string_view tipo,
                              int pontosMissao) {
    if (!ControleMissoes::PontuaEVerificaMissao(missao, pontosMissao, tipo,
                                                Lixo::travouLixoOrganico))
        return;
    moedasPorMissao = ControleMissoes::MissaoAtual().premio;
    // Paid at once, with the completion that was just saved: a phone may end the game before
    // the results, and a child told "Você ganhou 10 moedas" must keep them. The results still
    // count them with the match coins.
    Database::GanhaMoedas(moedasPorMissao - moedasPorMissaoPagas);
    moedasPorMissaoPagas = moedasPorMissao;
    platform::PreferenceStore::Current().Flush();
    if (!notificacoes) return;
    if (auto* texto = notificacoes->GetInChildren<platform::UiText>(true))
        texto->SetText(TextoMissaoConcluida(moedasPorMissao));
    if (auto* aviso = notificacoes->Get<NotificacoesGenericas>())
        aviso->Notifica();
    else
        notificacoes->SetActive(true);
}
