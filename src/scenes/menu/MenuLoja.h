#pragma once
/// The shop panel of the menu: under an awning, the coin balance, the six powers and the seven
/// scribbles as cards (each picture shows what it does: a small looping scene for a power, the
/// scribble's own ribbon and tip for a scribble), and the purchase dialog over everything. Its
/// values (validity of the powers, check interval, colours, sizes) are in scenes/loja.json.
#include <memory>

namespace platform {
class AnimatorController;
class Scene;
class SceneObject;
}  // namespace platform
class ItemController;

/// Fills `painel` (a UI object of a canvas, stretched over it) with the shop, and puts the shop
/// controller on an object of its own at the scene's root, so that it loads the items when the
/// scene starts even while the panel waits hidden.
ItemController& BuildLoja(platform::Scene& cena, platform::SceneObject& painel);

/// The panel's animation, for its animator: it waits below the screen ("escondida"), rises on
/// "gatilho_loja_entrando", stays ("aberta") and sinks back on "gatilho_loja_saindo". The first
/// clip is the coming in, the second the going out.
std::shared_ptr<platform::AnimatorController> ControleAnimacaoLoja();
