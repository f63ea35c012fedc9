#pragma once
/// What every trash drawing of the match is and where it goes: its short name, its kind, the id
/// its saved counts are kept under and a one-line fact for a child ("Lata de refrigerante: é de
/// metal. Vai na lixeira amarela e pode virar outra lata!"). Built from the sprite lists (kind,
/// file and name of each drawing) and the facts keyed by file; a drawing without a fact, a fact
/// without a drawing, an empty text or an id used twice throws std::invalid_argument naming it,
/// so that no item can reach a child without its lesson.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/Vocabulario.h"

namespace platform {
class JsonValue;
}

struct FatoDoLixo {
    std::string id;      // the item in the saved counts; never changes once shipped
    std::string sprite;  // the drawing's file, as the sprite lists name it
    std::string nome;    // "lata de refrigerante"
    std::string fato;
    LixoTipo tipo = LixoTipo::PLASTICO;
};

class FatosDoLixo {
  public:
    /// `sprites`: the object of per-kind lists of {sprite, nome}; `fatos`: file -> {id, fato}.
    static FatosDoLixo De(const platform::JsonValue& sprites, const platform::JsonValue& fatos);
    /// The game's own, from scenes/lixo_sprites.json and scenes/licoes.json (read once).
    static std::shared_ptr<const FatosDoLixo> DoJogo();

    const std::vector<FatoDoLixo>& Todos() const { return fatos_; }
    /// nullptr for a drawing the lists do not know.
    const FatoDoLixo* DoSprite(std::string_view arquivo) const;
    const FatoDoLixo* DoId(std::string_view id) const;

  private:
    std::vector<FatoDoLixo> fatos_;
};
