#pragma once
/// The roster as the game configures it (scenes/turma.json), read once and kept: the seven
/// characters in the order unlocking is tried, each with threshold, colour, profile, avatar,
/// voice settings and its gifts (name, stars, display name, picture). A missing or mistyped
/// member, or a name that is not one of the seven, throws platform::JsonError naming the file
/// and the member.
#include <string>
#include <vector>

#include "platform/core/Json.h"
#include "roster/ConfigTurma.h"

namespace platform {
class Scene;
}

struct PresenteDaTurma {
    std::string nome;
    int pontos = 0;
    std::string titulo;  // what the child reads under the picture
    platform::Sprite figura;
};

struct PersonagemDaTurma {
    FichaPersonagem ficha;
    platform::Sprite avatar;
    int notaDoSom = 67;  // MIDI note the character's gift sounds are built on
    std::string timbre;  // "sino" or "marimba"
    std::vector<PresenteDaTurma> presentes;
};

struct ValoresTurma {
    std::string appNome;
    EnumPersonagem selecionadoPadrao = EnumPersonagem::Quinzo;
    std::vector<PersonagemDaTurma> turma;

    /// The fichas of ConfigTurma, in the file's order.
    std::vector<FichaPersonagem> Fichas() const;
    /// Avatars named "p_" + the lower-cased name, as the configuration looks them up.
    std::vector<Figura> Avatares() const;
    /// Every gift picture, named like its gift.
    std::vector<Figura> FigurasPresentes() const;
    /// The gift's display name; the gift's own name when the file has none.
    std::string Titulo(const std::string& nomePresente) const;
};

ValoresTurma LeValoresTurma(const platform::JsonValue& valores);
/// scenes/turma.json, read at the first call.
const ValoresTurma& ValoresDaTurma();
/// The whole file, for the screen's layout values.
const platform::JsonValue& JsonDaTurma();

/// The roster configuration of every scene that scores or shows the roster.
ConfigTurma& BuildConfigTurma(platform::Scene& cena);
