#include "missions/Missao.h"

#include <limits>

ControleMissoesMissao::ControleMissoesMissao(int tipo_, std::string textoMissao_, int objetivo_,
                                             int premio_, std::string tipoDeLixoObjetivo_)
    : tipo(tipo_),
      objetivo(objetivo_),
      textoMissao(std::move(textoMissao_)),
      premio(premio_),
      tipoDeLixoObjetivo(std::move(tipoDeLixoObjetivo_)) {}

bool ControleMissoesMissao::PontuaEChecaVitoria(TIPO_MISSAO tipo_, int pontos,
                                                std::string_view tipoLixo, bool pegouOrganico) {
    if (tipo_ == TIPO_MISSAO::COMPLETAR_JOGOS_SEM_LIXO && pegouOrganico) return false;
    if (tipo_ == TIPO_MISSAO::COLETAR_OBJETOS_TIPO && ToLowerAscii(tipoLixo) != tipoDeLixoObjetivo)
        return false;
    return PontuaEChecaObjetivo(pontos);
}

bool ControleMissoesMissao::PontuaEChecaObjetivo(int pontos) {
    // Kind 2 adds every point of every match while it runs; a progress read from a tampered
    // record may start anywhere, so the sum must not wrap around into a negative number.
    int soma;
    if (__builtin_add_overflow(pontuacao, pontos, &soma))
        soma = pontos > 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
    pontuacao = soma;
    return pontuacao >= objetivo;
}
