#pragma once
// The areas of the menu scene, one builder each.
#include "platform/core/Json.h"
#include "platform/core/Math.h"

namespace platform {
class Animator;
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
/// The coin counter and the shop, roster and progress buttons (drawn under the shop panel).
void BuildPortas(platform::Scene& cena, platform::SceneObject& canvas, const platform::JsonValue& v,
                 platform::Animator& cortina);
/// The shop panel with its animator (`loja`): over the map, the counter and the doors.
platform::Animator& BuildPainelLoja(platform::Scene& cena, platform::SceneObject& canvas);
/// Back (with the back key) and the sound switch, over everything (back closes the shop).
AcaoBotao& BuildVoltar(platform::Scene& cena, platform::SceneObject& canvas);

}  // namespace menu
