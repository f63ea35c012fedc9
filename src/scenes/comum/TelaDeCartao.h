#pragma once
/// The frame of a quiet screen away from the match (the settings, the credits), on the pieces every
/// screen around the match shares: the place behind under a soft veil, the screen's music, a big
/// white card with a title and its icon, the curtain, and the back button in the top-left corner
/// (the back key presses it). Both go to `voltarPara`.
///
///   SceneObject& cartao = BuildTelaDeCartao(cena, "Ajustes", "svg/ui_icone_ajustes.svg",
///                                           {1000, 660}, CenaInicial());
#include <string>

#include "platform/core/Math.h"

namespace platform {
class Scene;
class SceneObject;
}  // namespace platform

/// The card's size in canvas units; its children are laid out inside it (anchors of the card).
platform::SceneObject& BuildTelaDeCartao(platform::Scene& cena, const std::string& titulo,
                                         const std::string& icone, platform::Vec2 tamanho,
                                         const std::string& voltarPara);

/// The dark blue of the game's texts on white.
platform::Color CorDoTexto();
