// The shop panel of the menu: an element stretched over the canvas that the shop fills
// (scenes/menu/MenuLoja.h), moved by the director's `loja` animator.
#include "platform/anim/Animator.h"
#include "platform/core/Scene.h"
#include "platform/render/UiRect.h"
#include "scenes/menu/MenuLoja.h"
#include "scenes/menu/MenuPartes.h"

namespace menu {

platform::Animator& BuildPainelLoja(platform::Scene& cena, platform::SceneObject& canvas) {
    auto& painel = cena.Create("Loja", &canvas);
    painel.Add<platform::UiRect>().Stretch();
    BuildLoja(cena, painel);
    auto& animador = painel.Add<platform::Animator>();
    animador.SetController(ControleAnimacaoLoja());
    return animador;
}

}  // namespace menu
