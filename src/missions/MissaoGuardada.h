#pragma once
/// The stored form of the current mission: one compact JSON object with the eight fields of
/// the mission as members, in field order, integers as numbers and the two texts as strings:
/// {"tipo":1,"objetivo":1,"pontuacao":0,"textoMissao":"Complete 1 jogo","premio":10,
///  "tipoDeLixoObjetivo":" ","ativo":0,"concluido":0}
/// The stored text is outside input. Reading takes the members by name and ignores extra ones
/// (a later version may add some); it refuses, with the reason, a text that is longer than any
/// mission could need, not JSON, not an object, missing a member or holding one of the wrong
/// type, a kind outside the list, an objective, progress or prize outside what the game could
/// ever store, a waste kind that does not fit the kind, and a mission completed but never
/// started.
#include <optional>
#include <string>
#include <string_view>

#include "missions/Missao.h"

struct LeituraMissaoGuardada {
    std::optional<ControleMissoesMissao> missao;
    /// Why the text was refused (empty when it was read).
    std::string erro;
};

/// The longest stored text read at all; the catalogue's longest record is far below it.
inline constexpr size_t kMaxMissaoGuardada = 4096;
/// The largest objective and prize accepted: a hundred times the catalogue's largest.
inline constexpr int kMaxObjetivoGuardado = 100000;
inline constexpr int kMaxPremioGuardado = 40000;

std::string EscreveMissaoGuardada(const ControleMissoesMissao& missao);
LeituraMissaoGuardada LeMissaoGuardada(std::string_view texto);
