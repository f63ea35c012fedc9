#include "bot/Traco.h"

#include <gtest/gtest.h>

using platform::Vec2;

TEST(Traco, DistanciaEntreSegmentos) {
    struct Caso {
        Vec2 a, b, c, d;
        float esperada;
        const char* quando;
    };
    const Caso casos[] = {
        {{0, 0}, {10, 0}, {5, -5}, {5, 5}, 0, "crossing"},
        {{0, 0}, {10, 0}, {0, 3}, {10, 3}, 3, "parallel"},
        {{0, 0}, {10, 0}, {13, 4}, {20, 4}, 5, "end to end"},
        {{0, 0}, {10, 0}, {5, 2}, {5, 2}, 2, "a point over the middle"},
        {{0, 0}, {0, 0}, {3, 4}, {3, 4}, 5, "two points"},
        {{0, 0}, {10, 0}, {10, 0}, {10, 5}, 0, "touching at an end"},
    };
    for (const Caso& c : casos) {
        EXPECT_NEAR(DistanciaEntreSegmentos(c.a, c.b, c.c, c.d), c.esperada, 1e-4f) << c.quando;
        EXPECT_NEAR(DistanciaEntreSegmentos(c.c, c.d, c.a, c.b), c.esperada, 1e-4f) << c.quando;
    }
}

TEST(Traco, PassoVaiRetoQuandoOCaminhoEstaLivre) {
    const auto p = ProximoPasso({0, 0}, {100, 0}, 30, {});
    ASSERT_TRUE(p);
    EXPECT_NEAR(p->x, 30, 1e-4f);
    EXPECT_NEAR(p->y, 0, 1e-4f);
    const auto chega = ProximoPasso({90, 0}, {100, 0}, 30, {});
    ASSERT_TRUE(chega);
    EXPECT_EQ(*chega, (Vec2{100, 0})) << "a finger within one step stops on its aim";
}

TEST(Traco, PassoContornaOPerigoEmVezDeAtravessar) {
    // An organic item straight ahead, 60 px away: the step turns, and no step of the way
    // there ever crosses it.
    const std::vector<Perigo> perigos{{{60, 0}, {60, 0}, 25}};
    Vec2 dedo{0, 0};
    const Vec2 alvo{160, 0};
    for (int i = 0; i < 40 && Vec2::Distance(dedo, alvo) > 0.5f; ++i) {
        const auto p = ProximoPasso(dedo, alvo, 20, perigos);
        ASSERT_TRUE(p) << "blocked at step " << i;
        EXPECT_TRUE(TrechoLivre(dedo, *p, perigos)) << "step " << i << " crosses the item";
        dedo = *p;
    }
    EXPECT_LT(Vec2::Distance(dedo, alvo), 0.5f) << "the finger still gets there";
}

TEST(Traco, PassoRecusaQuandoODedoJaEstaNoPerigoOuCercado) {
    EXPECT_FALSE(ProximoPasso({0, 0}, {100, 0}, 20, {{{5, 0}, {5, 0}, 10}}))
        << "standing inside: lift";
    // A ring of dangers close around the finger: no way out.
    std::vector<Perigo> anel;
    for (int i = 0; i < 16; ++i) {
        const float a = i * 2 * platform::kPi / 16;
        const Vec2 c{30 * std::cos(a), 30 * std::sin(a)};
        anel.push_back({c, c, 12});
    }
    EXPECT_FALSE(ProximoPasso({0, 0}, {100, 0}, 40, anel));
}

TEST(Traco, PerigoEmMovimentoCobreOCaminhoInteiro) {
    // An item flying from (50, -40) to (50, 40) within the look-ahead: the whole stretch is
    // dangerous, not only its two ends.
    const std::vector<Perigo> perigos{{{50, -40}, {50, 40}, 5}};
    EXPECT_FALSE(TrechoLivre({0, 0}, {100, 0}, perigos));
    EXPECT_TRUE(TrechoLivre({0, 60}, {100, 60}, perigos));
}
