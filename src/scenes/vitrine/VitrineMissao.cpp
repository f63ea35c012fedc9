#include "scenes/vitrine/VitrineMissao.h"

#include <algorithm>

#include "decor/MontaPassaros.h"
#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/Canvas.h"
#include "platform/render/SortingLayers.h"
#include "platform/render/SpriteDisplay.h"
#include "scenes/menu/MenuMissao.h"
#include "screen/MontaTela.h"
#include "toolkit/SomDaCena.h"

using namespace platform;

namespace {

// The map covers the whole view on every screen shape: wider screens crop its top and bottom.
void MontaMapa(Scene& cena) {
    auto& camera = cena.Create("Main Camera");
    camera.SetTag("MainCamera");
    camera.localPosition = {0, 0, -10};
    auto& c = camera.Add<Camera>();
    c.orthographicSize = 5;
    c.backgroundColor = Color::Rgb(111, 202, 245);
    const Vec2 tela = Engine::Current().ScreenSize();
    const float aspecto = tela.x / std::max(1.f, tela.y);
    auto& mapa = cena.Create("Mapa");
    mapa.Add<SpriteDisplay>([&](SpriteDisplay& s) {
        s.sprite = Sprite::WithWidth("svg/mapa.svg", std::max(16.f, 10.f * aspecto));
        s.sortingLayerName = "Fundo";
    });
}

}  // namespace

void RegisterVitrineMissao(Engine& engine) {
    engine.RegisterScene("VitrineMissao", [](Scene& cena) {
        BuildTela(cena);
        SortingLayers::SetNames({"Fundo", "Default", "UI"});
        MontaMapa(cena);
        // Birds cross the map now and then, over the land, under the band and the buttons.
        Revoada passaros;
        passaros.alturaMin = 1.2f;
        passaros.alturaMax = 3.6f;
        BuildPassaros(cena, passaros);
        BuildSoundManager(cena);
        auto& canvas = cena.Create("MainCanvas");
        canvas.SetTag("MainCanvas");
        canvas.Add<Canvas>();
        BuildTarjetaMissao(cena, canvas);
        BuildBotaoSom(canvas, {1, 1});
    });
}
