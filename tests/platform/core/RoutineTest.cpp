#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"

using namespace platform;

namespace {

struct Host : Component {
    std::vector<std::string> steps;
    Routine Steps(double wait) {
        steps.push_back("first");
        co_await Wait(wait);
        steps.push_back("second");
        co_await NextFrame();
        steps.push_back("third");
    }
    Routine Inner() {
        steps.push_back("inner-a");
        co_await Wait(0.1);
        steps.push_back("inner-b");
    }
    Routine Outer() {
        co_await Inner();
        steps.push_back("outer");
    }
    Routine Fails() {
        co_await NextFrame();
        throw std::runtime_error("rotina falhou");
    }
};

struct RoutineTest : ::testing::Test {
    Engine engine;
    Host* host = nullptr;
    void SetUp() override {
        engine.RegisterScene("s", [](Scene&) {});
        engine.LoadSceneNow("s");
        host = &engine.Create("h").Add<Host>();
    }
};

TEST_F(RoutineTest, FirstStepRunsAtOnceAndAZeroWaitResumesNextFrame) {
    host->StartRoutine(host->Steps(0));
    EXPECT_EQ(host->steps, (std::vector<std::string>{"first"}));
    engine.Frame(0.016);
    EXPECT_EQ(host->steps.size(), 2u);
    engine.Frame(0.016);
    EXPECT_EQ(host->steps.size(), 3u);
}

TEST_F(RoutineTest, WaitCountsScaledTimeAndStandsStillAtScaleZero) {
    host->StartRoutine(host->Steps(0.5));
    Time::SetTimeScale(0);
    for (int i = 0; i < 100; ++i) engine.Frame(0.1);
    EXPECT_EQ(host->steps.size(), 1u);
    Time::SetTimeScale(1);
    for (int i = 0; i < 4; ++i) engine.Frame(0.1);
    EXPECT_EQ(host->steps.size(), 1u);
    engine.Frame(0.1);  // exactly 0.5 s of scaled time: integer ticks make it exact
    EXPECT_EQ(host->steps.size(), 2u);
}

TEST_F(RoutineTest, RoutineDiesWithItsObject) {
    auto h = host->StartRoutine(host->Steps(1));
    engine.Destroy(host->Obj());
    engine.Frame(0.016);
    EXPECT_FALSE(h.IsRunning());
    EXPECT_EQ(engine.Routines().RunningCount(), 0u);
}

TEST_F(RoutineTest, DeactivatingTheObjectStopsTheRoutine) {
    auto h = host->StartRoutine(host->Steps(0.05));
    host->Obj().SetActive(false);
    EXPECT_FALSE(h.IsRunning());
    host->Obj().SetActive(true);
    for (int i = 0; i < 10; ++i) engine.Frame(0.02);
    EXPECT_EQ(host->steps.size(), 1u);
}

TEST_F(RoutineTest, SubRoutineRunsToItsEndBeforeTheCallerGoesOn) {
    host->StartRoutine(host->Outer());
    EXPECT_EQ(host->steps, (std::vector<std::string>{"inner-a"}));
    for (int i = 0; i < 5; ++i) engine.Frame(0.02);
    EXPECT_EQ(host->steps, (std::vector<std::string>{"inner-a", "inner-b", "outer"}));
}

TEST_F(RoutineTest, AnExceptionEndsOnlyThatRoutine) {
    Log::Capture log;
    auto bad = host->StartRoutine(host->Fails());
    auto good = host->StartRoutine(host->Steps(0.1));
    for (int i = 0; i < 10; ++i) engine.Frame(0.02);
    EXPECT_FALSE(bad.IsRunning());
    EXPECT_TRUE(log.Contains("rotina falhou"));
    EXPECT_EQ(host->steps.size(), 3u);
}

TEST_F(RoutineTest, StoppingFromInsideTheRoutineEndsItAtItsNextSuspension) {
    struct SelfStop : Component {
        int after = 0;
        RoutineHandle me;
        Routine Run() {
            co_await NextFrame();
            StopRoutine(me);
            co_await NextFrame();
            ++after;
        }
    };
    auto& s = engine.Create("x").Add<SelfStop>();
    s.me = s.StartRoutine(s.Run());
    for (int i = 0; i < 4; ++i) engine.Frame(0.02);
    EXPECT_EQ(s.after, 0);
    EXPECT_FALSE(s.me.IsRunning());
}

}  // namespace
