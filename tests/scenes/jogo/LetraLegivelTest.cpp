// Every word of the match, from the tutorial to the results, is readable on the smallest phone
// the game is made for (800x480): no text is drawn smaller than 16 pixels, basket words included.
#include "CenaJogoFixture.h"
#include "platform/render/Display.h"

namespace cena_test {
namespace {

constexpr float MENOR_LETRA = 16;

struct LetraLegivel : CenaJogo {
    void SetUp() override {
        CenaJogo::SetUp();
        desenha = true;
        largura = 800;
        altura = 480;
    }
    /// The smallest text of the frame drawn last, as a failure message when it is too small.
    ::testing::AssertionResult Legivel(const char* momento) {
        const auto s = runtime->Screen()->LastFrameStats();
        if (s.texts == 0 || s.smallestTextPixels >= MENOR_LETRA - 0.01f)
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure()
               << momento << ": \"" << s.smallestText << "\" at " << s.smallestTextPixels << " px";
    }
};

TEST_F(LetraLegivel, NenhumaLetraDaPartidaFicaMenorQue16PixelsEm800x480) {
    Abre();
    Segundos(1.5);
    EXPECT_TRUE(Legivel("the tutorial's baskets"));
    Segundos(1.6);
    Toca();
    Segundos(1.5);
    EXPECT_TRUE(Legivel("the tutorial's organic screen"));
    Segundos(1.6);
    Toca();
    for (int i = 0; i < 100 && !gm->startGame; ++i) Passo();
    Segundos(6);
    EXPECT_TRUE(Legivel("a match in flight"));
    gm->tempoDeJogo = 0.001f;
    Segundos(9);
    EXPECT_TRUE(Legivel("the results"));
}

}  // namespace
}  // namespace cena_test
