#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/Ref.h"
#include "platform/device/QualitySettings.h"
#include "platform/render/ParticleEmitter.h"
#include "platform/render/TrailDrawer.h"

using namespace platform;

namespace {

struct ParticleTest : ::testing::Test {
    Engine engine;
    void SetUp() override {
        engine.RegisterScene("teste", [](Scene&) {});
        engine.LoadSceneNow("teste");
    }
    ParticleEmitter& Make() {
        auto& e = engine.Create("faiscas").Add<ParticleEmitter>();
        e.rateOverTime = 0;
        e.startLifetime = {0.5f, 0.5f};
        return e;
    }
    void Run(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += 0.02) engine.Frame(0.02);
    }
};

}  // namespace

TEST_F(ParticleTest, BurstsFireOncePerCycle) {
    auto& e = Make();
    e.duration = 1;
    e.bursts = {{0, 5}, {0.5f, 3}};
    e.startLifetime = {10, 10};
    Run(0.1);
    EXPECT_EQ(e.ParticleCount(), 5);
    Run(0.5);
    EXPECT_EQ(e.ParticleCount(), 8);
    Run(0.5);  // the second cycle starts at 1 s
    EXPECT_EQ(e.ParticleCount(), 13);
}

TEST_F(ParticleTest, EmissionOffStopsNewParticlesAndOldOnesFade) {
    auto& e = Make();
    e.rateOverTime = 50;
    Run(0.4);
    EXPECT_NEAR(e.ParticleCount(), 20, 2);
    e.emissionEnabled = false;
    Run(0.6);
    EXPECT_EQ(e.ParticleCount(), 0);
    EXPECT_TRUE(e.IsPlaying()) << "switching emission off does not stop the emitter";
    e.emissionEnabled = true;
    Run(0.2);
    EXPECT_GT(e.ParticleCount(), 5);
}

TEST_F(ParticleTest, AfterItsDurationAnEmitterMayDestroyItsObject) {
    auto& e = Make();
    e.looping = false;
    e.duration = 0.3f;
    e.rateOverTime = 20;
    e.stopAction = ParticleStopAction::Destroy;
    Ref<SceneObject> obj(e.Obj());
    Run(0.4);
    EXPECT_FALSE(e.IsPlaying());
    EXPECT_TRUE(obj) << "it waits until its particles have faded";
    Run(0.6);
    EXPECT_FALSE(obj);
}

TEST_F(ParticleTest, AnEmitterThatNeverPlayedIsNotDestroyed) {
    auto& e = engine.Create("parado").Add<ParticleEmitter>([](ParticleEmitter& p) {
        p.playOnAwake = false;
        p.stopAction = ParticleStopAction::Destroy;
    });
    Ref<SceneObject> obj(e.Obj());
    Run(1);
    EXPECT_TRUE(obj);
    e.Emit(3);
    EXPECT_EQ(e.ParticleCount(), 3);
}

TEST_F(ParticleTest, GravityPullsParticlesDown) {
    auto& e = Make();
    e.startSpeed = {0, 0};
    e.gravity = {0, -10};
    e.startLifetime = {5, 5};
    e.Emit(1);
    const Rect before = e.WorldBounds();
    e.Simulate(1);
    const Rect after = e.WorldBounds();
    EXPECT_NEAR(after.y - before.y, -10, 0.5);
}

TEST_F(ParticleTest, SeededRunsRepeat) {
    auto bounds = [&](uint64_t seed) {
        Random::Seed(seed);
        auto& e = Make();
        e.startSpeed = {1, 5};
        e.startLifetime = {5, 5};
        e.Emit(10);
        e.Simulate(1);
        Rect r = e.WorldBounds();
        engine.Destroy(e.Obj());
        return r;
    };
    const Rect a = bounds(7), b = bounds(7);
    EXPECT_EQ(a.x, b.x);
    EXPECT_EQ(a.w, b.w);
}

TEST_F(ParticleTest, LowQualityLevelsMakeFewerParticlesAndACoarserTrail) {
    auto conta = [&](int nivel) {
        QualitySettings::SetLevel(nivel);
        auto& o = engine.Create("faiscas");
        auto& e = o.Add<ParticleEmitter>([](ParticleEmitter& p) {
            p.rateOverTime = 0;
            p.startLifetime = {5, 5};
            p.bursts = {{0, 40}};
            p.duration = 1;
            p.looping = false;
        });
        auto& rastro = o.Add<TrailDrawer>([](TrailDrawer& t) { t.minVertexDistance = 0.1f; });
        engine.Frame(0.02);
        for (int i = 1; i <= 30; ++i) {
            o.SetPosition({0.05f * float(i), 0, 0});
            rastro.Sample(0.01 * i);  // as drawing does
        }
        const std::pair<int, int> r{e.ParticleCount(), rastro.PointCount()};
        engine.Destroy(o);
        engine.Frame(0.01);
        return r;
    };
    const auto alta = conta(5);
    const auto baixa = conta(1);
    const auto minima = conta(0);
    QualitySettings::Reset();
    EXPECT_EQ(alta.first, 40);
    EXPECT_EQ(baixa.first, 20);
    EXPECT_EQ(minima.first, 14);
    EXPECT_GT(alta.second, 2 * minima.second) << "the lowest level keeps a third of the points";
}

// The player's reduced motion: every emitter gives fewer, slower particles; a burst keeps at
// least one, so the effect is still there.
TEST_F(ParticleTest, ALowerIntensityGivesFewerSlowerParticles) {
    auto& e = Make();
    e.looping = false;
    e.bursts = {{0, 10}};
    e.startSpeed = {4, 4};
    e.startLifetime = {10, 10};
    auto& pouco = Make();
    pouco.looping = false;
    pouco.bursts = {{0, 1}};
    pouco.startLifetime = {10, 10};
    auto& continuo = Make();
    continuo.rateOverTime = 50;
    continuo.startLifetime = {10, 10};
    ParticleEmitter::SetIntensity(0.5f);
    Run(1.0);
    ParticleEmitter::SetIntensity(1);
    EXPECT_EQ(e.ParticleCount(), 5);
    EXPECT_EQ(pouco.ParticleCount(), 1);
    EXPECT_NEAR(continuo.ParticleCount(), 25, 2);
    ParticleEmitter::SetIntensity(0);
    EXPECT_EQ(ParticleEmitter::Intensity(), ParticleEmitter::kMinIntensity);
    ParticleEmitter::SetIntensity(1);
}
