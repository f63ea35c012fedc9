#pragma once
/// What a portrait frame shows around the landscape game: deep blue bars, and above the game a
/// card with the turning phone and "Gire o celular", sized to the bar (never smaller than a
/// child can read). ConfigOrientation installs it.
#include "platform/core/Math.h"

namespace platform {
class Painter;
}

class CartaoGireOCelular {
  public:
    static constexpr const char* TEXTO = "Gire o celular";
    /// The card's rectangle (frame pixels, top-left origin) in the bar above `faixa`.
    static platform::Rect Cartao(platform::Vec2 quadro, platform::Rect faixa);
    static void Desenha(platform::Painter& painter, platform::Vec2 quadro, platform::Rect faixa);
};
