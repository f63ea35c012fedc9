#include "scenes/vitrine/VitrineLoja.h"

#include "platform/anim/Animator.h"
#include "platform/audio/SoundLibrary.h"
#include "platform/audio/SynthSounds.h"
#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/Canvas.h"
#include "platform/render/UiImage.h"
#include "platform/render/UiRect.h"
#include "scenes/menu/MenuLoja.h"
#include "screen/MontaTela.h"
#include "toolkit/SomClique.h"
#include "toolkit/SomDaCena.h"

namespace {

// Until the map has its own way to a match, the showcase plays one from here, so a script can
// buy a power and then see it at work in the same run.
struct BotaoJogar : SomClique {
    void ActionFinishClique() override {
        platform::Engine::Current().LoadScene("Jogo");
        isBloqueado = false;
    }
    LNL_CLONEABLE(BotaoJogar)
};

void Jogar(platform::Scene& cena, platform::SceneObject& canvas) {
    auto& botao = cena.Create("Jogar", &canvas);
    botao.Add<platform::UiRect>().Set({0, 1}, {0, 1}, {0.5f, 0.5f}, {104, 104});
    botao.localPosition = {86, -112, 0};
    botao.Add<platform::UiImage>([](platform::UiImage& i) {
        i.color = platform::Color::Rgb(63, 180, 79);
        i.cornerRadius = 52;
    });
    auto& icone = cena.Create("Icone", &botao);
    icone.Add<platform::UiRect>().Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {64, 64});
    icone.Add<platform::UiImage>([](platform::UiImage& i) {
        i.sprite = platform::Sprite("svg/ui_icone_jogar.svg");
        i.preserveAspect = true;
        i.raycastTarget = false;
    });
    botao.Add<BotaoJogar>().boing = platform::SoundLibrary::Shared().Get(platform::sounds::kClick);
}

void Constroi(platform::Scene& cena) {
    BuildTela(cena);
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
    Jogar(cena, canvas);
}

}  // namespace

void RegisterVitrineLoja(platform::Engine& engine) {
    engine.RegisterScene("VitrineLoja", Constroi);
}
