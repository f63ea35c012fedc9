#pragma once
/// What the match teaches, watched from beside the driver without changing it: every delivery
/// and every clock that runs out is counted per item (ContagemDasLicoes), a wrong basket brings
/// up the lesson card for the item, and at the end the match's score joins the place's history
/// (HistoricoDePartidas), every record is flushed, and the results show the item this match
/// confused most, if any. An item whose drawing has no fact is left uncounted. Each lesson is
/// logged as "Lição: <item> vai no cesto <WORD>".
#include <memory>
#include <string>
#include <vector>

#include "match/OuvinteDaColeta.h"
#include "platform/core/Ref.h"

class CartaoDaLicao;
class FatosDoLixo;
class LicaoDosResultados;
struct FatoDoLixo;

class LicoesDaPartida : public OuvinteDaColeta {
  public:
    // Scene editor.
    std::shared_ptr<const FatosDoLixo> fatos;
    platform::Ref<CartaoDaLicao> cartao;
    platform::Ref<LicaoDosResultados> resultados;

    void AoEntregar(const GameManager& gm, const Lixo& lixo, bool acertou) override;
    void AoExpirar(const Lixo& lixo) override;
    void AoFinalizar(const GameManager& gm) override;

    /// The item put in the wrong basket most often in this match (the latest of equals), or
    /// nullptr when none was.
    const FatoDoLixo* MaisConfundidoDaPartida() const;
    /// The fact of the drawing `lixo` shows, or nullptr.
    const FatoDoLixo* FatoDe(const Lixo& lixo) const;

    LNL_CLONEABLE(LicoesDaPartida)

  private:
    struct Erro {
        const FatoDoLixo* fato;
        int vezes;
        int ultima;  // the order of its latest wrong basket in this match
    };
    std::vector<Erro> errosDaPartida_;
    int erradas_ = 0;
};
