#pragma once
/// ControleMissoes.Missao: one mission of the catalogue with its progress. Its eight fields, in
/// this order, are also the members of the stored form (MissaoGuardada.h).
#include <string>
#include <string_view>

#include "foundation/Vocabulario.h"

class ControleMissoesMissao {
  public:
    using TIPO_MISSAO = ControleMissoesTipoMissao;

    int tipo = 0;
    int objetivo = 0;
    int pontuacao = 0;
    std::string textoMissao;
    int premio = 0;
    /// The lower-case waste kind of a COLETAR_OBJETOS_TIPO mission ("papel"); " " otherwise.
    std::string tipoDeLixoObjetivo;
    int ativo = 0;
    int concluido = 0;

    /// Empty: no mission handed out yet.
    ControleMissoesMissao() = default;
    /// A fresh mission: no progress, not started, not completed.
    ControleMissoesMissao(int tipo_, std::string textoMissao_, int objetivo_, int premio_,
                          std::string tipoDeLixoObjetivo_);

    bool IsAtivo() const { return ativo > 0; }
    bool IsConcluido() const { return concluido > 0; }

    /// Counts one event of kind `tipo` for this mission and says whether the objective is now
    /// reached: a match in which organic trash exploded does not count for
    /// COMPLETAR_JOGOS_SEM_LIXO, a delivery of another waste kind does not count for
    /// COLETAR_OBJETOS_TIPO (`tipoLixo` is compared in lower case).
    bool PontuaEChecaVitoria(TIPO_MISSAO tipo_, int pontos, std::string_view tipoLixo,
                             bool pegouOrganico);
    /// Adds `pontos` (the sum stops at the largest int) and says whether the objective is
    /// reached; reaching it exactly counts.
    bool PontuaEChecaObjetivo(int pontos);

    bool operator==(const ControleMissoesMissao&) const = default;
};
