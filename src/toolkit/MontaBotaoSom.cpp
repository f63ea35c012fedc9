#include "platform/audio/SoundLibrary.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/render/UiImage.h"
#include "platform/render/UiRect.h"
#include "toolkit/AreaDeToqueMinima.h"
#include "toolkit/BotaoRedondo.h"
#include "toolkit/PauseAudios.h"
#include "toolkit/SomDaCena.h"

namespace {

// The icon on the round button: 34/64 of it, 2/64 above its centre (the button's shade is below),
// as fractions so that it grows with the button.
constexpr float ICONE_MEIO = 17.f / 64.f;
constexpr float ICONE_ACIMA = 2.f / 64.f;
const platform::Color COR_BOTAO = platform::Color::Rgb(46, 134, 222);

}  // namespace

platform::SceneObject& BuildBotaoRedondo(platform::SceneObject& pai, const std::string& nome,
                                         platform::Vec2 ancora, float margem,
                                         const std::string& icone, float tamanho) {
    auto& engine = platform::Engine::Current();
    auto& botao = engine.Create(nome, &pai);
    botao.Add<platform::UiRect>().Set(ancora, ancora, ancora, {tamanho, tamanho});
    botao.localPosition = {(1 - 2 * ancora.x) * margem, (1 - 2 * ancora.y) * margem, 0};
    botao.Add<platform::UiImage>([](platform::UiImage& i) {
        i.sprite = platform::Sprite("svg/ui_botao_redondo.svg");
        i.preserveAspect = true;
        i.color = COR_BOTAO;
    });
    botao.Add<AreaDeToqueMinima>().tamanhoDesenhado = {tamanho, tamanho};

    auto& figura = engine.Create("icone", &botao);
    figura.Add<platform::UiRect>().Set({0.5f - ICONE_MEIO, 0.5f - ICONE_MEIO + ICONE_ACIMA},
                                       {0.5f + ICONE_MEIO, 0.5f + ICONE_MEIO + ICONE_ACIMA},
                                       {0.5f, 0.5f}, {0, 0});
    figura.Add<platform::UiImage>([&](platform::UiImage& i) {
        if (!icone.empty()) i.sprite = platform::Sprite(icone);
        i.preserveAspect = true;
        i.raycastTarget = false;
    });
    return botao;
}

PauseAudios& BuildBotaoSom(platform::SceneObject& canvas, platform::Vec2 ancora, float margem) {
    auto& botao = BuildBotaoRedondo(canvas, "BotaoSom", ancora, margem, "");
    auto& som = botao.Add<PauseAudios>();
    som.iconeOn = platform::Sprite("svg/ui_icone_som_ligado.svg");
    som.iconeOff = platform::Sprite("svg/ui_icone_som_desligado.svg");
    som.boing = platform::SoundLibrary::Shared().Get(platform::sounds::kClick);
    return som;
}
