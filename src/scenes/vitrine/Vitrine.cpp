#include "scenes/vitrine/Vitrine.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteDisplay.h"
#include "scenes/vitrine/VitrinePartes.h"

using namespace platform;

namespace vitrine {

namespace {

// The park covers the whole view on every screen shape: wider screens crop its top and bottom.
void MontaFundo(Scene& cena) {
    const Vec2 tela = Engine::Current().ScreenSize();
    const float largura = std::max(16.f, 10.f * tela.x / std::max(1.f, tela.y));
    auto& fundo = cena.Create("Fundo");
    auto& s = fundo.Add<SpriteDisplay>();
    s.sprite = Sprite::WithWidth("svg/cenario_parque.svg", largura);
    s.sortingLayerName = "Fundo";
}

}  // namespace

}  // namespace vitrine

void RegisterVitrine(Engine& engine) {
    engine.RegisterScene("Vitrine", [](Scene& cena) {
        auto& camera = cena.Create("Main Camera");
        camera.SetTag("MainCamera");
        camera.localPosition = {0, 0, -10};
        auto& c = camera.Add<Camera>();
        c.orthographicSize = 5;
        c.backgroundColor = Color::Rgb(135, 206, 235);
        vitrine::MontaFundo(cena);
        vitrine::MontaCenario(cena);
        vitrine::MontaPersonagens(cena);
        vitrine::MontaEfeitos(cena);
        vitrine::MontaInterface(cena);
    });
}
