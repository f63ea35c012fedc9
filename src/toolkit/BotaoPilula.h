#pragma once
/// The game's pill button on a canvas: the pill art tinted `cor`, an icon on its left and a white
/// word in big letters, and a touch area of at least 9 mm. Like BuildBotaoRedondo it carries no
/// click component: the caller adds the one it needs.
///
///   auto& sim = BuildBotaoPilula(card, "Botao_sim", "Sim", verde, "svg/ui_icone_sim.svg",
///                                {270, 100}, {195, -144});
///   sim.Add<ItemPoupUp>();
#include <string>

#include "platform/core/Math.h"

namespace platform {
class SceneObject;
}

/// Centred in `pai`, moved by `onde` (canvas units); the word's size follows the pill's height
/// unless `tamanhoTexto` is given.
platform::SceneObject& BuildBotaoPilula(platform::SceneObject& pai, const std::string& nome,
                                        const std::string& rotulo, platform::Color cor,
                                        const std::string& icone, platform::Vec2 tamanho,
                                        platform::Vec2 onde, float tamanhoTexto = 0);
