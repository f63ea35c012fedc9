#include "scenes/vitrine/VitrineMissao.h"

#include <algorithm>

#include "platform/audio/SoundPlayer.h"
#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/Canvas.h"
#include "platform/render/SortingLayers.h"
#include "platform/render/SpriteDisplay.h"
#include "scenes/menu/MenuMissao.h"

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

// The clicks play on the second player, as on every screen of the game.
void MontaSom(Scene& cena) {
    auto& gerente = cena.Create("SoundManager");
    gerente.SetTag("SoundManager");
    for (int i = 0; i < 4; ++i) gerente.Add<SoundPlayer>();
}

}  // namespace

void RegisterVitrineMissao(Engine& engine) {
    engine.RegisterScene("VitrineMissao", [](Scene& cena) {
        SortingLayers::SetNames({"Fundo", "Default", "UI"});
        MontaMapa(cena);
        MontaSom(cena);
        auto& canvas = cena.Create("MainCanvas");
        canvas.SetTag("MainCanvas");
        canvas.Add<Canvas>();
        BuildTarjetaMissao(cena, canvas);
    });
}
