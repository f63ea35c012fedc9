#include "scenes/vitrine/VitrineLoja.h"

#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/Canvas.h"
#include "platform/render/UiRect.h"
#include "scenes/jogo/JogoSom.h"
#include "scenes/menu/MenuLoja.h"

namespace {

void Constroi(platform::Scene& cena) {
    auto& camera = cena.Create("Main Camera");
    camera.SetTag("MainCamera");
    camera.localPosition = {0, 0, -10};
    camera.Add<platform::Camera>().backgroundColor = platform::Color::Rgb(255, 244, 220);
    BuildSoundManager(cena);

    auto& canvas = cena.Create("MainCanvas");
    canvas.SetTag("MainCanvas");
    canvas.Add<platform::Canvas>();
    auto& painel = cena.Create("Loja", &canvas);
    painel.Add<platform::UiRect>().Stretch();
    BuildLoja(cena, painel);
    auto& animador = painel.Add<platform::Animator>();
    animador.SetController(ControleAnimacaoLoja());
    animador.SetTrigger("gatilho_loja_entrando");
}

}  // namespace

void RegisterVitrineLoja(platform::Engine& engine) {
    engine.RegisterScene("VitrineLoja", Constroi);
}
