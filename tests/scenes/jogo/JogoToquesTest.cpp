// What a press on the match's heads-up display reaches.
#include "CenaJogoFixture.h"
#include "platform/render/Canvas.h"
#include "platform/render/PointerHooks.h"
#include "platform/render/UiImage.h"
#include "platform/render/UiRect.h"

namespace cena_test {

// The time bar and the score only show; an item locked high up, under them, must still be
// grabbed, so no UI element of theirs may take the press.
TEST_F(CenaJogo, OPlacarEABarraDeTempoNaoTomamToques) {
    Abre();
    Passo();
    const Vec2 tela = Engine().ScreenSize();
    const std::vector<std::pair<const char*, Vec2>> pontos = {
        {"meio da barra de tempo", {tela.x * 0.5f, tela.y - 33}},
        {"relógio da barra", {tela.x * 0.5f - 250, tela.y - 33}},
        {"placar", {140, tela.y - 65}},
    };
    // A control that must be hit, so that a lookup that never finds anything fails here.
    auto* canvas = Engine().FindObjectOfType<platform::Canvas>();
    ASSERT_NE(canvas, nullptr);
    auto& controle = Engine().Create("controle", &canvas->Obj());
    controle.Add<platform::UiRect>().Set({0, 0}, {0, 0}, {0, 0}, {100, 100});
    controle.Add<platform::UiImage>();
    EXPECT_EQ(platform::UiElementAt({30, 30}), &controle);
    for (const auto& [onde, p] : pontos) {
        auto* ui = platform::UiElementAt(p);
        EXPECT_EQ(ui, nullptr) << onde << " took the press: " << (ui ? ui->Name() : "");
    }
}

}  // namespace cena_test
