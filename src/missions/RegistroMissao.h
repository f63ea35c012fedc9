#pragma once
/// The catalogue's record format: five fields joined by commas, with no spaces around them and
/// no quoting: kind, text, objective, prize, waste kind ("3,Colete 50 objetos de
/// papel,50,20,papel"; "1,Complete 1 jogo,1,10, " ends in a comma and a space). The waste kind is
/// "papel", "vidro", "metal" or "plastico" for COLETAR_OBJETOS_TIPO and a single space for every
/// other kind.
#include <optional>
#include <string>
#include <string_view>

#include "missions/Missao.h"

struct LeituraRegistroMissao {
    std::optional<ControleMissoesMissao> missao;
    /// Why the record was refused (empty when it was read).
    std::string erro;
};

/// Reads one record into a fresh mission. A record that does not follow the format exactly
/// (another count of fields, a number with anything but digits and a leading minus, a kind
/// outside the list, an objective below 1, a negative prize, a waste kind that does not fit
/// the kind) is refused with the reason.
LeituraRegistroMissao LeRegistroMissao(std::string_view registro);

/// The record of a mission's five catalogue fields, in the same format.
std::string EscreveRegistroMissao(const ControleMissoesMissao& missao);

/// True for the waste kinds a COLETAR_OBJETOS_TIPO mission can name.
bool IsLixoDeMissao(std::string_view tipoDeLixo);
/// True for the six kinds of TIPO_MISSAO.
bool IsTipoDeMissao(int tipo);
