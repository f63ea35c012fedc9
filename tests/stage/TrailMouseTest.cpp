#include <gtest/gtest.h>

#include "TrailFixture.h"
#include "platform/audio/AudioRecorder.h"

namespace stage_test {
namespace {

TEST_F(TrailTest, PontaGiraNaDirecaoDoTraco) {
    struct Caso {
        const char* nome;
        Vec2 passo;
        float graus;
    };
    const Caso casos[] = {
        {"direita", {0.2f, 0}, 0}, {"cima", {0, 0.2f}, 90}, {"esquerda", {-0.2f, 0}, 180}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        TrailMouse& m = Rabisco(c.nome);
        Stroke({0, 0}, c.passo, 12);
        EXPECT_NEAR(Angulo(m), c.graus, 0.01f);
        EXPECT_NEAR(m.Obj().Position().x, last.x, 1e-3f);
        EXPECT_NEAR(m.Obj().Position().y, last.y, 1e-3f);
        Up(last);
        Frame();
        engine.Destroy(m.Obj());
        Frame();
    }
}

TEST_F(TrailTest, PontaSegueADirecaoRecenteNaoCadaTremida) {
    TrailMouse& m = Rabisco();
    Stroke({-4, 0}, {0.2f, 0}, 10);
    // A turn upwards: the reference point is still back on the rightward line, so the tip
    // turns only part of the way at first.
    Move(last + Vec2{0, 0.2f});
    Frame();
    EXPECT_GT(Angulo(m), 1.f);
    EXPECT_LT(Angulo(m), 89.f);
    for (int i = 2; i <= 8; ++i) {
        Move(last + Vec2{0, 0.2f * float(i)});
        Frame();
    }
    EXPECT_NEAR(Angulo(m), 90.f, 0.01f);
}

TEST_F(TrailTest, PressaoParadaDesligaPontaEParticulasDepoisDoTempoDoRastro) {
    TrailMouse& m = Rabisco();
    Frame();
    Down({1, 1});
    Frame();
    EXPECT_TRUE(m.desaparecerComponentes);  // the countdown starts at once
    EXPECT_FALSE(PontaVisivel(m));

    Move({1.5f, 1});
    Frame();
    EXPECT_TRUE(PontaVisivel(m));
    EXPECT_TRUE(Emitindo(m));
    EXPECT_FALSE(m.desaparecerComponentes);
    Frames(20);  // 0.4 s resting, of the trail's 0.5 s
    EXPECT_TRUE(PontaVisivel(m));
    Frames(6);
    EXPECT_FALSE(PontaVisivel(m));
    EXPECT_FALSE(Emitindo(m));
}

TEST_F(TrailTest, LevantarODedoPausaOSomNaHoraEAPontaSoApagaNoFim) {
    TrailMouse& m = Rabisco();
    AudioRecorder gravador;
    Stroke({0, 0}, {0.1f, 0.1f}, 20);
    EXPECT_TRUE(m.audioSource->IsPlaying());
    // One continuous sound for the whole stroke, not one start a frame.
    EXPECT_EQ(gravador.CountPlays("rabisco"), 1);

    Up(last);
    Frame();
    EXPECT_FALSE(m.audioSource->IsPlaying());
    EXPECT_TRUE(m.audioSource->IsPaused());
    EXPECT_TRUE(PontaVisivel(m));
    Frames(20);
    EXPECT_TRUE(PontaVisivel(m));
    Frames(6);
    EXPECT_FALSE(PontaVisivel(m));
    EXPECT_FALSE(m.audioSource->IsPlaying());
}

TEST_F(TrailTest, ComOSomPausadoORabiscoNaoToca) {
    TrailMouse& m = Rabisco();
    AudioRecorder gravador;
    PauseAudios::PauseOrStartAll(true);
    Stroke({0, 0}, {0.1f, 0}, 10);
    EXPECT_TRUE(PontaVisivel(m));
    EXPECT_TRUE(gravador.Plays().empty());
    EXPECT_FALSE(m.audioSource->IsPlaying());
}

TEST_F(TrailTest, DesligadoNaoSegueODedoEApagaAsPecas) {
    TrailMouse& m = Rabisco();
    Stroke({0, 0}, {0.2f, 0}, 5);
    ASSERT_TRUE(PontaVisivel(m));
    m.SetEnable(false);
    EXPECT_FALSE(PontaVisivel(m));
    EXPECT_FALSE(Emitindo(m));
    EXPECT_FALSE(m.audioSource->IsPlaying());
    const Vec3 antes = m.Obj().Position();
    Move({5, 3});
    Frames(3);
    EXPECT_EQ(m.Obj().Position(), antes);
}

TEST_F(TrailTest, SemPontaParticulasNemSomORastroAindaSegue) {
    auto& obj = engine.Create("so_rastro");
    obj.Add<TrailDrawer>();
    auto& m = obj.Add<TrailMouse>();
    Stroke({0, 0}, {0.3f, -0.1f}, 5);
    EXPECT_NEAR(obj.Position().x, last.x, 1e-3f);
    Up(last);
    Frames(40);
    EXPECT_FALSE(m.desaparecerComponentes);
}

}  // namespace
}  // namespace stage_test
