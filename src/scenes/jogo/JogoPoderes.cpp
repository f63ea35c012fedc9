#include "scenes/jogo/JogoPoderes.h"

#include <string>

#include "foundation/TextoEnum.h"
#include "platform/anim/AnimationClip.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/core/Json.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/render/UiImage.h"
#include "platform/render/UiRect.h"
#include "scenes/ValoresCena.h"
#include "shop/PoderesAtivos.h"

namespace {

constexpr float LADO = 56;
// Just past the right end of the time bar (its frame is 204 x 30 at a scale of 2.3).
constexpr float INICIO_X = 272;
constexpr float Y = -34;

std::shared_ptr<platform::AnimatorController> Respira(double atraso) {
    auto clip = std::make_shared<platform::AnimationClip>("respira");
    clip->ScaleXY("")
        .Key(0, {1, 1}, platform::Ease::EaseInOut)
        .Key(atraso + 0.6, {1.12f, 1.12f}, platform::Ease::EaseInOut)
        .Key(atraso + 1.2, {1, 1});
    clip->SetLength(2.4);
    auto controle = std::make_shared<platform::AnimatorController>();
    controle->AddState("respira", std::move(clip), /*loop=*/true);
    return controle;
}

}  // namespace

void BuildPoderesAtivos(platform::Scene& cena, platform::SceneObject& canvas) {
    const auto loja = LeValoresCena("loja.json");
    auto& fileira = cena.Create("PoderesAtivos", &canvas);
    fileira.Add<platform::UiRect>().Set({0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {LADO, LADO});
    fileira.localPosition = {INICIO_X, Y, 0};
    auto& poderes = fileira.Add<PoderesAtivos>();
    int i = 0;
    for (const auto& m : Members<ItemTipo>()) {
        if (m.valor > ItemTipo::GIGANTE) break;
        auto& icone = cena.Create("Poder_" + std::string(m.nome), &fileira);
        icone.Add<platform::UiRect>().Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {LADO, LADO});
        // A white disc under each picture, so it reads as a badge over any sky.
        icone.Add<platform::UiImage>([](platform::UiImage& disco) {
            disco.cornerRadius = LADO / 2;
            disco.color = platform::Color{1, 1, 1, 0.9f};
            disco.raycastTarget = false;
        });
        auto& figura = cena.Create("Figura", &icone);
        figura.Add<platform::UiRect>().Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f},
                                           {LADO * 0.8f, LADO * 0.8f});
        figura.Add<platform::UiImage>([&](platform::UiImage& img) {
            img.sprite = platform::Sprite(loja["poderes"][std::string(m.nome)]["icone"].AsString());
            img.preserveAspect = true;
            img.raycastTarget = false;  // an item hanging under it can still be grabbed
        });
        // Out of step with each other, so a row of them ripples instead of pulsing as one.
        icone.Add<platform::Animator>().SetController(Respira(0.2 * i++));
        poderes.icones.emplace_back(m.valor, &icone);
    }
    poderes.espaco = LADO + 6;
}
