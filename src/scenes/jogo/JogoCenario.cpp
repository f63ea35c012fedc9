#include "scenes/jogo/JogoCenario.h"

#include <algorithm>
#include <array>

#include "platform/core/SceneObject.h"
#include "platform/render/SpriteDisplay.h"

namespace {
constexpr float ASPECTO_DA_ARTE = 1.6f;  // every background is drawn 1600 x 1000
}

const char* ArquivoCenario(int lugar) {
    static constexpr std::array<const char*, 6> arquivos{
        "svg/cenario_bosque.svg", "svg/cenario_parque.svg", "svg/cenario_estacionamento.svg",
        "svg/cenario_fonte.svg",  "svg/cenario_lago.svg",   "svg/cenario_cantina.svg"};
    return arquivos[lugar >= 0 && lugar < 6 ? static_cast<size_t>(lugar) : 0];
}

platform::SceneObject& BuildCenario(platform::Scene& scene, int lugar, float topo, float base,
                                    float larguraVisivel) {
    // A little wider than the screen, so a camera glide never shows an edge.
    const float largura = std::max(larguraVisivel * 1.05f, (topo - base) * ASPECTO_DA_ARTE);
    const float altura = largura / ASPECTO_DA_ARTE;
    auto& fundo = scene.Create("Cenario");
    fundo.localPosition = {0, base + altura * 0.5f, 0};
    fundo.Add<platform::SpriteDisplay>([&](platform::SpriteDisplay& s) {
        s.sprite = platform::Sprite(ArquivoCenario(lugar));
        s.sprite.worldSize = {largura, altura};
        s.sortingLayerName = "Fundo";
    });
    return fundo;
}
