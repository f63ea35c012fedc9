#include "licoes/LicoesDaPartida.h"

#include "licoes/CartaoDaLicao.h"
#include "licoes/ContagemDasLicoes.h"
#include "licoes/FatosDoLixo.h"
#include "licoes/HistoricoDePartidas.h"
#include "licoes/LicaoDosResultados.h"
#include "match/GameManager.h"
#include "match/Lixo.h"
#include "menu/GameSetup.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/render/SpriteDisplay.h"
#include "platform/store/PreferenceStore.h"
#include "stage/PersonagemLixeira.h"

const FatoDoLixo* LicoesDaPartida::FatoDe(const Lixo& lixo) const {
    const auto* desenho = lixo.Obj().Get<platform::SpriteDisplay>();
    return fatos && desenho ? fatos->DoSprite(desenho->sprite.file) : nullptr;
}

void LicoesDaPartida::AoEntregar(const GameManager& gm, const Lixo& lixo, bool acertou) {
    const FatoDoLixo* fato = FatoDe(lixo);
    if (!fato) return;
    ContagemDasLicoes::Conta(fato->id, acertou ? FimDoItem::CERTO : FimDoItem::ERRADO);
    if (acertou) return;
    ++erradas_;
    bool achou = false;
    for (auto& e : errosDaPartida_)
        if (e.fato == fato) {
            ++e.vezes;
            e.ultima = erradas_;
            achou = true;
        }
    if (!achou) errosDaPartida_.push_back({fato, 1, erradas_});

    const bool esquerdo = lixo.GetTipo() == gm.tipoEsquerdo;
    platform::SceneObject* cesto = esquerdo ? gm.cestoEsquerdo.Get() : gm.cestoDireito.Get();
    platform::Log::Info("Lição: " + fato->nome + " vai no cesto " +
                        PersonagemLixeira::PalavraDe(fato->tipo));
    if (cartao && cesto) cartao->Mostra(*fato, fato->sprite, *cesto, esquerdo);
}

void LicoesDaPartida::AoExpirar(const Lixo& lixo) {
    if (const FatoDoLixo* fato = FatoDe(lixo))
        ContagemDasLicoes::Conta(fato->id, FimDoItem::EXPIROU);
}

void LicoesDaPartida::AoFinalizar(const GameManager& gm) {
    const int lugar = GameSetup::Instance() ? GameSetup::Instance()->CenarioId() : 0;
    HistoricoDePartidas::Guarda(lugar, gm.pontos);
    // With the match's other records (best score, coins) written just before: a phone may end
    // the game on the results.
    platform::PreferenceStore::Current().Flush();
    if (cartao) cartao->Esconde();
    if (const FatoDoLixo* fato = MaisConfundidoDaPartida(); fato && resultados)
        resultados->Mostra(*fato);
}

const FatoDoLixo* LicoesDaPartida::MaisConfundidoDaPartida() const {
    const Erro* melhor = nullptr;
    for (const auto& e : errosDaPartida_)
        if (!melhor || e.vezes > melhor->vezes ||
            (e.vezes == melhor->vezes && e.ultima > melhor->ultima))
            melhor = &e;
    return melhor ? melhor->fato : nullptr;
}
