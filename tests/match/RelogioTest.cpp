#include "match/Relogio.h"

#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/render/SectorDisplay.h"

using platform::Engine;
using platform::SceneObject;
using platform::SectorDisplay;

namespace {

constexpr double kDt = 0.25;

struct RelogioTest : ::testing::Test {
    Engine engine;
    void SetUp() override {
        engine.RegisterScene("s", [](platform::Scene&) {});
        engine.LoadSceneNow("s");
    }
    SceneObject& Objeto() {
        SceneObject& o = engine.Create("relogio");
        o.Add<SectorDisplay>([](SectorDisplay& d) { d.angle = 1.5f; });
        return o;
    }
    static float Angulo(SceneObject& o) { return o.Get<SectorDisplay>()->GetFloat("_Angle"); }
};

}  // namespace

TEST_F(RelogioTest, SemTempoTotalOAnguloNuncaMuda) {
    SceneObject& o = Objeto();
    Relogio& r = o.Add<Relogio>();
    EXPECT_FLOAT_EQ(Angulo(o), 3.14f);  // the clock starts full
    r.auxTimeTotal = 0.5f;
    r.autonomo = true;
    for (int i = 0; i < 10; ++i) engine.Frame(kDt);
    EXPECT_FLOAT_EQ(Angulo(o), 3.14f);
    r.UpdateMaterial(0.5f);  // only an explicit update turns it
    EXPECT_NEAR(Angulo(o), 0, 1e-6);
}

TEST_F(RelogioTest, AnguloVaiDeMenos314A314PelaFracaoLimitada) {
    SceneObject& o = Objeto();
    Relogio& r = o.Add<Relogio>();
    struct Caso {
        float valor, angulo;
    };
    for (Caso c :
         {Caso{0, -3.14f}, Caso{1, 3.14f}, Caso{0.25f, -1.57f}, Caso{-2, -3.14f}, Caso{7, 3.14f}}) {
        r.UpdateMaterial(c.valor);
        EXPECT_NEAR(Angulo(o), c.angulo, 1e-5) << c.valor;
        EXPECT_NEAR(r.Angulo(), c.angulo, 1e-5) << c.valor;
    }
}

TEST_F(RelogioTest, AutonomoDescendoMostraOTempoQueRestaEParaNoZero) {
    SceneObject& o = Objeto();
    Relogio& r = o.Add<Relogio>();
    r.StartTime(2, false);
    for (int i = 0; i < 5; ++i) engine.Frame(kDt);
    // Each frame shows the time left at its start, then runs: 2 - 4 * 0.25 = 1 left shown.
    EXPECT_NEAR(Angulo(o), 0, 1e-5);
    for (int i = 0; i < 20; ++i) engine.Frame(kDt);
    EXPECT_FLOAT_EQ(r.auxTimeTotal, 0);
    EXPECT_FLOAT_EQ(Angulo(o), -3.14f);
}

TEST_F(RelogioTest, AutonomoSubindoPassaDoTotalMenosDeUmQuadro) {
    SceneObject& o = Objeto();
    Relogio& r = o.Add<Relogio>();
    r.StartTime(1.1f, true);
    EXPECT_FLOAT_EQ(r.auxTimeTotal, 0);
    for (int i = 0; i < 12; ++i) engine.Frame(kDt);
    EXPECT_FLOAT_EQ(r.auxTimeTotal, 1.25f);
    EXPECT_FLOAT_EQ(Angulo(o), 3.14f);
}

TEST_F(RelogioTest, SetTimeNaoAndaSozinhoEOsPassosManuaisRespeitamOsLimites) {
    SceneObject& o = Objeto();
    Relogio& r = o.Add<Relogio>();
    r.SetTime(3, false);
    for (int i = 0; i < 8; ++i) engine.Frame(kDt);
    EXPECT_FLOAT_EQ(r.auxTimeTotal, 3);
    r.Incrementa(1);  // already at the total: ignored
    EXPECT_FLOAT_EQ(r.auxTimeTotal, 3);
    r.Decrementa(2);
    r.Decrementa(2);
    EXPECT_FLOAT_EQ(r.auxTimeTotal, -1);
    r.Decrementa(2);  // at or below zero: ignored
    EXPECT_FLOAT_EQ(r.auxTimeTotal, -1);
    r.Incrementa(0.5f);
    EXPECT_FLOAT_EQ(r.auxTimeTotal, -0.5f);
}

TEST_F(RelogioTest, TempoDadoAntesDaCriacaoFazORelogioAndarSozinho) {
    SceneObject& o = Objeto();
    Relogio& r = o.Add<Relogio>([](Relogio& c) {
        c.timeTotal = 4;
        c.incremetar = false;
    });
    EXPECT_TRUE(r.autonomo);
    EXPECT_FLOAT_EQ(r.auxTimeTotal, 4);
    SceneObject& o2 = Objeto();
    Relogio& subindo = o2.Add<Relogio>([](Relogio& c) {
        c.timeTotal = 4;
        c.incremetar = true;
    });
    EXPECT_FLOAT_EQ(subindo.auxTimeTotal, 0);
}

TEST_F(RelogioTest, AoSerDestruidoDevolveOAnguloQueOSetorTinha) {
    SceneObject& o = Objeto();
    Relogio& r = o.Add<Relogio>();
    r.UpdateMaterial(0);
    engine.Destroy(r);
    engine.Frame(kDt);
    EXPECT_FLOAT_EQ(Angulo(o), 1.5f);
}
