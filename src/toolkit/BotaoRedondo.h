#pragma once
/// The game's round button on a canvas: the tinted round art, an icon child "icone" (34/64 of
/// the button, a little above its centre, as the art is drawn) and a touch area of at least
/// 9 mm. It carries no click component: the caller adds the one it needs.
///
///   auto& pausa = BuildBotaoRedondo(canvas, "BotaoPausa", {1, 1}, 24, "svg/ui_icone_pausa.svg");
///   pausa.Add<CliqueAcao>().aoClicar = ...;
#include <string>

#include "platform/core/Math.h"

namespace platform {
class SceneObject;
}

inline constexpr float TAMANHO_BOTAO_REDONDO = 104;

/// At `ancora` (fractions of the parent: {1, 1} top right), kept `margem` units inside its
/// edges; `icone` may be empty (the caller sets the icon's sprite later).
platform::SceneObject& BuildBotaoRedondo(platform::SceneObject& pai, const std::string& nome,
                                         platform::Vec2 ancora, float margem,
                                         const std::string& icone,
                                         float tamanho = TAMANHO_BOTAO_REDONDO);
