#include "scenes/jogo/JogoBarraDeTempo.h"

#include "match/ProgressBar.h"
#include "platform/render/UiImage.h"
#include "platform/render/UiRect.h"
#include "scenes/jogo/JogoHud.h"
#include "toolkit/Util.h"

using platform::Color;
using platform::SceneObject;
using platform::UiImage;
using platform::UiRect;
using platform::Vec2;

namespace {

SceneObject& Peca(platform::Scene& cena, const char* nome, SceneObject& pai, Vec2 posicao,
                  Vec2 tamanho) {
    auto& o = cena.Create(nome, &pai);
    o.Add<UiRect>().Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, tamanho);
    o.localPosition = {posicao.x, posicao.y};
    return o;
}

}  // namespace

ProgressBar& BuildBarraDeTempo(platform::Scene& cena, SceneObject& canvas) {
    const platform::JsonValue& v = ValoresHud()["barraDeTempo"];
    // The frame art is 204 x 30 with its dark track 18 high, one unit above the middle; the
    // fill is 190 long inside it, as the long bar's width.
    auto& barra = cena.Create("BarraDeTempo", &canvas);
    barra.Add<UiRect>().Set({0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {204, 30});
    const float escala = v["escala"].AsFloat();
    barra.localPosition = {0, v["y"].AsFloat()};
    barra.localScale = {escala, escala, 1};
    // The bar only shows time: none of its pieces takes a press, so an item hanging under it
    // can still be grabbed.
    auto& moldura = barra.Add<UiImage>();
    moldura.sprite = platform::Sprite("svg/ui_barra_moldura.svg");
    moldura.raycastTarget = false;

    auto& fundo = Peca(cena, "Fundo", barra, {0, 1}, {ProgressBar::LARGURA_LONGA, 16});
    auto& cheio = fundo.Add<UiImage>();
    cheio.cornerRadius = 8;
    cheio.raycastTarget = false;
    // A light stripe along the top of the fill; it shrinks with it.
    auto& brilho = Peca(cena, "brilho", fundo, {0, 3.5f}, {ProgressBar::LARGURA_LONGA, 4});
    auto& luz = brilho.Add<UiImage>();
    luz.color = Color{1, 1, 1, 0.35f};
    luz.cornerRadius = 2;
    luz.raycastTarget = false;

    auto& esquerda = Peca(cena, "BordaEsq", barra, {-108, 1}, {30, 30});
    auto& relogio = esquerda.Add<UiImage>();
    relogio.sprite = platform::Sprite("svg/ui_relogio.svg");
    relogio.raycastTarget = false;
    Peca(cena, "BordaDir", barra, {102, 1}, {8, 16});

    return barra.Add<ProgressBar>([&](ProgressBar& b) {
        b.tamanho = 1;
        b.tipo = 2;
        for (const platform::JsonValue& limite : v["limites"].Items())
            b.pontosEventos.push_back(limite.AsInt());
        for (const platform::JsonValue& cor : v["cores"].Items())
            b.coresEventos.push_back(Util::HexToColor(cor.AsString()));
        b.quantidadeCoresEventos = static_cast<int>(b.coresEventos.size());
        cheio.color = b.coresEventos.empty() ? Color::White() : b.coresEventos.front();
    });
}
