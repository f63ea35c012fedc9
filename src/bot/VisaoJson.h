#pragma once
/// A Visao as one JSON text, for a test that plays the game in a browser page and must know
/// where to touch: positions in window pixels (top-left origin, y down), kinds by their names.
///   {"agora":s,"tela":[w,h],"fase":"ESPERA|LANCAMENTO|COLETA","cameraParada":b,
///    "itens":[{"id":n,"x":..,"y":..,"meiaLargura":..,"meiaAltura":..,"tipo":"PLASTICO",
///              "travado":b,"voando":b,"tempoRestante":s}],
///    "cestos":[{"x":..,"y":..,"meiaLargura":..,"meiaAltura":..,"tipo":"PAPEL"}],
///    "tutorial":{"aberto":b,"aceitaToque":b,"x":..,"y":..}}
#include <string>

#include "bot/Visao.h"

std::string VisaoEmJson(const Visao& visao);
