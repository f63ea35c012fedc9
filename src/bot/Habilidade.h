#pragma once
/// How well the built-in player plays: how long it takes to react, how far its finger lands from
/// where it aims, how fast the finger moves, and how often it slips (touches an organic item it
/// took for a recyclable, carries an item to the wrong basket, or drifts off for a moment). Two
/// skills exist, "crianca" (the default, also for "") and "adulto"; HabilidadePorNome refuses any
/// other name with a message listing them.
#include <string>

struct Habilidade {
    std::string nome;
    float reacaoSegundos = 0;          // from seeing something to acting on it
    float erroMiraPixels = 0;          // spread of where the finger lands around its aim
    float velocidadeDedo = 0;          // pixels per second, in the air and on the glass
    float chanceConfundeOrganico = 0;  // per organic item: taken for a recyclable
    float chanceCestoErrado = 0;       // per delivery: carried to the other basket
    float chanceDistracao = 0;         // per wave: a long pause before acting at all
    float distracaoSegundos = 0;       // how long such a pause lasts
    bool escolheMaisUrgente = false;   // collects the item whose clock is lowest, not the nearest
};

Habilidade HabilidadeCrianca();
Habilidade HabilidadeAdulto();
/// "crianca" or "" -> child, "adulto" -> adult; any other name throws std::invalid_argument.
Habilidade HabilidadePorNome(const std::string& nome);
