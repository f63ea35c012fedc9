#pragma once
/// What the built-in player sees on one frame, in window pixels (top-left origin, y down), as a
/// child at the screen would: the trash items with their kinds, whether each hangs locked in the
/// air and how much of its clock is left, the baskets and the kind each takes, the tutorial's
/// screen and whether it takes a tap ("toque para continuar" shown), and the phase of the match.
/// Plain data, so the player's decisions can be tested without a scene.
#include <cstdint>
#include <vector>

#include "foundation/Vocabulario.h"
#include "platform/core/Math.h"

struct ItemVisto {
    uint64_t id = 0;  // the same item keeps its id while it lives; ids are never reused
    platform::Vec2 posicao;
    platform::Vec2 meiaCaixa;  // half the size of the area a finger must touch
    LixoTipo tipo = LixoTipo::PLASTICO;
    bool travado = false;  // locked: hangs in the air, will show its clock
    bool voando = true;    // moves under gravity (not locked, or thrown back by a wrong basket)
    float tempoRestante = 0;
};

struct CestoVisto {
    platform::Vec2 posicao;
    platform::Vec2 meiaCaixa;
    LixoTipo tipo = LixoTipo::PLASTICO;
};

struct TutorialVisto {
    bool aberto = false;
    bool aceitaToque = false;
    platform::Vec2 ponto;  // where a tap lands on it
};

enum class FaseVista {
    ESPERA,      // nothing to play: before the tutorial ends, between matches, after the end
    LANCAMENTO,  // items fly: sweep the recyclables, never the organic ones
    COLETA,      // items hang: drag each to its basket
};

struct Visao {
    double agora = 0;  // seconds
    platform::Vec2 tela{1280, 800};
    FaseVista fase = FaseVista::ESPERA;
    bool cameraParada = true;  // the view has stopped gliding
    std::vector<ItemVisto> itens;
    std::vector<CestoVisto> cestos;
    TutorialVisto tutorial;
};
