// The match scene played the way a child meets it: what the screen does around the rules.
#include <algorithm>

#include "CenaJogoFixture.h"
#include "stage/Personagens.h"
#include "stage/Rabiscos.h"

namespace cena_test {
namespace {

/// Waits for a wave fully launched whose `n` items are all recyclables well inside the
/// launching view; lets other waves go by. False after a dozen waves without one.
bool EsperaOndaLimpa(CenaJogo& c, size_t n) {
    for (int onda = 0; onda < 12; ++onda) {
        for (int i = 0; i < 200; ++i) {
            auto itens = c.Itens();
            const bool altos = std::all_of(itens.begin(), itens.end(), [](const Lixo* l) {
                return CenaJogo::Onde(l).y > -2.5f && CenaJogo::Onde(l).y < 3;
            });
            if (c.gm->GetCarga() == 0 && itens.size() == n && altos) break;
            c.Passo();
        }
        auto itens = c.Itens();
        const bool limpa =
            itens.size() == n && std::none_of(itens.begin(), itens.end(), [](const Lixo* l) {
                return l->GetTipo() == LixoTipo::ORGANICO;
            });
        if (limpa) return true;
        for (int i = 0; i < 400 && !c.Itens().empty(); ++i) c.Passo();
    }
    return false;
}

TEST_F(CenaJogo, OFimNoMeioDaOndaDeixaOsPersonagensForaEOTracoEscondido) {
    Abre();
    PassaTutorial();
    ASSERT_TRUE(EsperaOndaLimpa(*this, 2));
    auto itens = Itens();
    // One item locked, the other still flying: destroying them one by one at the end leaves,
    // for a moment, a screen where every item is locked.
    itens[0]->TravaLixo();
    Passo();
    ASSERT_FALSE(itens[1]->lixoTravado);
    gm->tempoDeJogo = 0.001f;
    Segundos(3);
    EXPECT_FALSE(gm->startGame);
    EXPECT_TRUE(Itens().empty());
    EXPECT_TRUE(gm->IsMecanicaLancamento()) << "no phase switch after the end";
    EXPECT_FALSE(gm->personagens->IsNaTela()) << "the characters stay away";
    EXPECT_NEAR(platform::Camera::Main()->Centre().y, -2, 0.01f) << "the camera rests at the end";
    EXPECT_FALSE(gm->rabisco->IsShowing()) << "no finger trail over the results";
}

}  // namespace
}  // namespace cena_test
