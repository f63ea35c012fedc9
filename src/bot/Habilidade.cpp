#include "bot/Habilidade.h"

#include <stdexcept>

// A seven-year-old: slow to notice, a wobbly finger, easily fooled by a banana peel among
// bottles, and now and then looking at something else.
Habilidade HabilidadeCrianca() {
    Habilidade h;
    h.nome = "crianca";
    h.reacaoSegundos = 0.45f;
    h.erroMiraPixels = 22;
    h.velocidadeDedo = 1800;
    h.chanceConfundeOrganico = 0.12f;
    h.chanceCestoErrado = 0.10f;
    h.chanceDistracao = 0.15f;
    h.distracaoSegundos = 1.5f;
    h.escolheMaisUrgente = false;
    return h;
}

// A grown-up who knows the game: quick, precise, rarely fooled, and aware of the clocks.
Habilidade HabilidadeAdulto() {
    Habilidade h;
    h.nome = "adulto";
    h.reacaoSegundos = 0.22f;
    h.erroMiraPixels = 8;
    h.velocidadeDedo = 3600;
    h.chanceConfundeOrganico = 0.02f;
    h.chanceCestoErrado = 0.02f;
    h.chanceDistracao = 0.03f;
    h.distracaoSegundos = 1.0f;
    h.escolheMaisUrgente = true;
    return h;
}

Habilidade HabilidadePorNome(const std::string& nome) {
    if (nome.empty() || nome == "crianca") return HabilidadeCrianca();
    if (nome == "adulto") return HabilidadeAdulto();
    throw std::invalid_argument("--bot: no skill named '" + nome +
                                "'; use --bot=crianca or --bot=adulto");
}
