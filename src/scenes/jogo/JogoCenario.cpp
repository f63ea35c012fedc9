#include "scenes/jogo/JogoCenario.h"

#include <algorithm>
#include <array>

#include "decor/ColorRandom.h"
#include "decor/DerivaDoFundo.h"
#include "decor/FlipObjeto.h"
#include "decor/FundoInfinito.h"
#include "platform/core/Json.h"
#include "platform/core/SceneObject.h"
#include "platform/render/SpriteDisplay.h"
#include "toolkit/Util.h"

namespace {
constexpr float ASPECTO_DA_ARTE = 1.6f;  // every background is drawn 1600 x 1000
constexpr int LUGAR_COBERTO = 5;         // CANTINA
}  // namespace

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

platform::SceneObject* BuildNuvens(platform::Scene& scene, int lugar,
                                   const platform::JsonValue& valores) {
    if (lugar == LUGAR_COBERTO) return nullptr;  // the canteen has a ceiling, not a sky
    const auto& v = valores["nuvens"];
    auto& nuvens = scene.Create("Nuvens");
    const auto& alturas = v["alturas"];
    const auto& larguras = v["larguras"];
    const float espaco = v["espaco"].AsFloat();
    const size_t n = size_t(v["quantidade"].AsInt());
    for (size_t i = 0; i < n; ++i) {
        auto& nuvem = scene.Create("Nuvem", &nuvens);
        const float x = (float(i) - float(n - 1) / 2) * espaco;
        nuvem.localPosition = {x, alturas[i % alturas.Size()].AsFloat(), 0};
        nuvem.Add<platform::SpriteDisplay>([&](platform::SpriteDisplay& d) {
            d.sprite = platform::Sprite::WithWidth("svg/nuvem.svg",
                                                   larguras[i % larguras.Size()].AsFloat());
            d.sortingLayerName = "Fundo";
            d.sortingOrder = 1;  // over the place's own sky, under everything else
        });
    }
    // Each cloud its own shade of white and its own way round, drifting past and coming back.
    nuvens.Add<FlipSprite>([](FlipSprite& f) {
        f.parentControl = true;
        f.changeFlipX = true;
    });
    nuvens.Add<ColorRandom>([&](ColorRandom& c) {
        c.randomSprite = true;
        c.parentControl = true;
        for (const auto& cor : v["cores"].Items())
            c.listCores.push_back(Util::HexToColor(cor.AsString()));
        c.changeAlpha = true;
        c.alphaValue = v["alfa"].AsInt();
    });
    nuvens.Add<FundoInfinito>();
    nuvens.Add<DerivaDoFundo>().velocidade = v["velocidade"].AsFloat();
    return &nuvens;
}
