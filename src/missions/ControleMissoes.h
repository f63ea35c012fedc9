#pragma once
/// The mission rules as the match sees them: the current mission and the check that every
/// scoring event of a match goes through. This stand-in has no current mission: the current
/// mission is empty (prize 0) and no event ever completes it. The missions code replaces the
/// body, keeping these names.
#include <string>
#include <string_view>

#include "foundation/Vocabulario.h"

class ControleMissoes {
  public:
    using TIPO_MISSAO = ControleMissoesTipoMissao;

    struct Missao {
        int tipo = 0;
        int objetivo = 0;
        int pontuacao = 0;
        std::string textoMissao;
        int premio = 0;
        std::string tipoDeLixoObjetivo;
        int ativo = 0;
        int concluido = 0;

        bool IsAtivo() const { return ativo > 0; }
        bool IsConcluido() const { return concluido > 0; }
    };

    ControleMissoes() = delete;

    /// Adds one match event to the current mission when it is of that kind; true only when this
    /// event has just completed it.
    static bool PontuaEVerificaMissao(TIPO_MISSAO tipo, int pontuacao, std::string_view tipoDeLixo,
                                      bool pegouOrganico);
    static const Missao& MissaoAtual();
};
