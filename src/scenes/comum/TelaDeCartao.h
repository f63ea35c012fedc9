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

namespace platform {
class UiText;
enum class TextAlign;
}  // namespace platform

/// A piece of the card: `tamanho` canvas units, its centre `onde` from the parent's centre.
platform::SceneObject& PecaDoCartao(const std::string& nome, platform::SceneObject& pai,
                                    platform::Vec2 onde, platform::Vec2 tamanho);
/// A text in such a piece, plain (no colour markup), at `alinhamento` in its box.
platform::UiText& TextoDoCartao(platform::SceneObject& pai, const std::string& nome,
                                const std::string& texto, platform::Vec2 onde,
                                platform::Vec2 tamanho, float letra, platform::Color cor,
                                bool negrito, platform::TextAlign alinhamento);
