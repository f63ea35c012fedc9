#include "match/ParedeLimite.h"

#include <gtest/gtest.h>

#include "foundation/Database.h"
#include "match/Lixo.h"
#include "platform/core/Engine.h"
#include "platform/physics/Body.h"
#include "platform/physics/BoxShape.h"
#include "platform/physics/PhysicsSystem.h"

namespace {

using platform::Vec2;
using platform::Vec3;

// A floor 4 units under the item and a wall 6 units to its left, as the driver
// places them around the screen: items that fall or fly off meet them.
struct Paredes : ::testing::Test {
    platform::Engine engine;
    std::unique_ptr<platform::PhysicsSystem> physics = platform::InstallPhysics(engine);
    bool pulaAtivo = false;
    ParedeLimite* paredes = nullptr;

    void SetUp() override {
        Lixo::ReiniciaEstadoCompartilhado();
        Database::SetConsultaLoja(
            {.poderAtivo = [this](ItemTipo p) { return pulaAtivo && p == ItemTipo::PULA; },
             .rabiscoAtual = {}});
    }
    void TearDown() override { Database::SetConsultaLoja({}); }

    void CriaParedes() {
        auto& obj = engine.Create("ParedesLimite");
        paredes = &obj.Add<ParedeLimite>();
        obj.Add<platform::BoxShape>([](auto& s) {
            s.isTrigger = true;
            s.size = {2, 40};
            s.offset = {-7, 0};
        });
        obj.Add<platform::BoxShape>([](auto& s) {
            s.isTrigger = true;
            s.size = {40, 2};
            s.offset = {0, -5};
        });
        engine.Frame(0.02);  // the walls start: the jump power is read now
    }

    platform::Ref<Lixo> CriaLixo(LixoTipo tipo, Vec2 velocidade = {}, const char* tag = "Lixo") {
        auto& obj = engine.Create("lixo");
        obj.SetTag(tag);
        obj.Add<platform::Body>([&](auto& b) { b.SetVelocity(velocidade); });
        obj.Add<platform::BoxShape>([](auto& s) { s.size = {1, 1}; });
        auto& lixo = obj.Add<Lixo>([&](Lixo& l) { l.tipo = tipo; });
        return platform::Ref<Lixo>(lixo);
    }

    /// Steps until the item is gone or `segundos` have passed; returns the
    /// seconds it lived.
    float Vive(const platform::Ref<Lixo>& lixo, float segundos, float* maiorVelocidadeY = nullptr) {
        float t = 0;
        for (; t < segundos && lixo; t += 0.02f) {
            engine.Frame(0.02);
            if (lixo && maiorVelocidadeY)
                *maiorVelocidadeY = std::max(*maiorVelocidadeY,
                                             lixo->Obj().GetOrThrow<platform::Body>().Velocity().y);
        }
        return t;
    }
};

TEST_F(Paredes, SemOPoderPulaOLixoQueCaiEDestruidoNoChao) {
    CriaParedes();
    auto lixo = CriaLixo(LixoTipo::PAPEL);
    float subida = 0;
    EXPECT_LT(Vive(lixo, 3, &subida), 1.5f);
    EXPECT_EQ(lixo, nullptr);
    EXPECT_LE(subida, 0.f);
}

TEST_F(Paredes, ComOPoderPulaOLixoVoltaUmaVezEDepoisEDestruido) {
    pulaAtivo = true;
    CriaParedes();
    auto lixo = CriaLixo(LixoTipo::METAL);
    float subida = 0;
    const float vida = Vive(lixo, 6, &subida);
    EXPECT_EQ(lixo, nullptr);
    EXPECT_GT(subida, 5.f);  // it flew back up from the floor
    EXPECT_GT(vida, 2.f);    // and died only when it came down again (first fall: 0.85 s)
}

TEST_F(Paredes, DepoisDoPuloAParedeDoLadoTambemDestroi) {
    pulaAtivo = true;
    CriaParedes();
    auto lixo = CriaLixo(LixoTipo::VIDRO, {-12, 0});  // reaches the left wall first
    Vive(lixo, 0.5f);
    ASSERT_NE(lixo, nullptr);
    EXPECT_GT(lixo->Obj().GetOrThrow<platform::Body>().Velocity().x,
              0.f);  // sent back
    EXPECT_TRUE(paredes->JaPulou(*lixo));
    Vive(lixo, 3);  // now it falls onto the floor
    EXPECT_EQ(lixo, nullptr);
}

TEST_F(Paredes, LixoEntregueErradoNaoPulaMais) {
    pulaAtivo = true;
    CriaParedes();
    auto lixo = CriaLixo(LixoTipo::PLASTICO);
    paredes->RemovePulaPula(*lixo);
    paredes->RemovePulaPula(*lixo);
    EXPECT_EQ(paredes->lixos.size(), 1u);
    EXPECT_LT(Vive(lixo, 3), 1.5f);
    EXPECT_EQ(lixo, nullptr);
}

TEST_F(Paredes, SemOPoderRemovePulaPulaNaoGuardaNada) {
    CriaParedes();
    auto lixo = CriaLixo(LixoTipo::PLASTICO);
    paredes->RemovePulaPula(*lixo);
    EXPECT_TRUE(paredes->lixos.empty());
}

TEST_F(Paredes, OrganicoNuncaPula) {
    pulaAtivo = true;
    CriaParedes();
    auto lixo = CriaLixo(LixoTipo::ORGANICO);
    EXPECT_LT(Vive(lixo, 3), 1.5f);
    EXPECT_EQ(lixo, nullptr);
}

TEST_F(Paredes, OPoderLidoNoInicioValeAteOFimDaPartida) {
    pulaAtivo = true;
    CriaParedes();
    pulaAtivo = false;  // the power runs out during the match
    auto lixo = CriaLixo(LixoTipo::PAPEL);
    float subida = 0;
    Vive(lixo, 6, &subida);
    EXPECT_GT(subida, 5.f);
}

TEST_F(Paredes, ObjetoSemATagLixoEIgnorado) {
    CriaParedes();
    auto outro = CriaLixo(LixoTipo::PAPEL, {}, "Untagged");
    Vive(outro, 2);
    EXPECT_NE(outro, nullptr);
}

}  // namespace
