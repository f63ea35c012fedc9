#pragma once
// The areas of the menu scene, one builder each.
#include <memory>

#include "platform/core/Json.h"
#include "platform/core/Math.h"

namespace platform {
class Animator;
class AnimatorController;
class Scene;
class SceneObject;
}  // namespace platform
class AcaoBotao;
class AnimacoesMenu;
class Ponteiro;

namespace menu {

/// Where the map goes in the world: what is left of the view once the top bar and the column
/// of buttons on the right have their room, in world units.
struct AreaDoMapa {
    platform::Vec2 centro;
    platform::Vec2 tamanho;
};
AreaDoMapa MedeAreaDoMapa();

/// The map (its animator is `minimap`), its six places, their anchors and Quinzo.
Ponteiro& BuildMapa(platform::Scene& cena, const platform::JsonValue& v, AnimacoesMenu& menu);
/// Back, the coin counter, the room for the mission band, and the shop, roster and progress
/// buttons. Returns the back button.
AcaoBotao& BuildBarra(platform::Scene& cena, platform::SceneObject& canvas,
                      const platform::JsonValue& v, platform::Animator& cortina);
/// The entering and leaving of a panel moved by position: the triggers of the shop.
std::shared_ptr<platform::AnimatorController> ControleDePainel(platform::Vec2 dentro,
                                                               platform::Vec2 fora, double duracao);
/// The shop panel with its animator (`loja`).
platform::Animator& BuildLoja(platform::Scene& cena, platform::SceneObject& canvas,
                              const platform::JsonValue& v);

}  // namespace menu
