#pragma once
/// A picture as a scene lists it: the name the game looks it up by ("p_tavico",
/// "tavico_raquete_item_01") and the drawing that stands for it, whatever its file is called.
#include <span>
#include <string>
#include <string_view>

#include "platform/render/Sprite.h"

struct Figura {
    std::string nome;
    platform::Sprite sprite;
};

/// The first picture named exactly `nome`; nullptr when none is.
inline const platform::Sprite* FiguraPeloNome(std::span<const Figura> figuras,
                                              std::string_view nome) {
    for (const Figura& f : figuras)
        if (f.nome == nome) return &f.sprite;
    return nullptr;
}
