// What a press on the match's heads-up display reaches.
#include "CenaJogoFixture.h"
#include "platform/render/PointerHooks.h"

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
    for (const auto& [onde, p] : pontos) {
        auto* ui = platform::UiElementAt(p);
        EXPECT_EQ(ui, nullptr) << onde << " took the press: " << (ui ? ui->Name() : "");
    }
}

}  // namespace cena_test
