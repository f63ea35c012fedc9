#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Ref.h"

using namespace platform;

namespace {

std::vector<std::string> g_calls;

struct Recorder : Component {
    std::string id = "r";
    void Awake() override { g_calls.push_back(id + ".Awake"); }
    void OnEnable() override { g_calls.push_back(id + ".OnEnable"); }
    void Start() override { g_calls.push_back(id + ".Start"); }
    void FixedUpdate() override { g_calls.push_back(id + ".FixedUpdate"); }
    void Update() override { g_calls.push_back(id + ".Update"); }
    void OnDisable() override { g_calls.push_back(id + ".OnDisable"); }
    void OnDestroy() override { g_calls.push_back(id + ".OnDestroy"); }
    LNL_CLONEABLE(Recorder)
};

struct EngineTest : ::testing::Test {
    Engine engine;
    void SetUp() override {
        g_calls.clear();
        engine.RegisterScene("vazia", [](Scene&) {});
        engine.LoadSceneNow("vazia");
    }
    Recorder& AddRecorder(SceneObject& o, std::string id) {
        return o.Add<Recorder>([&](Recorder& r) { r.id = std::move(id); });
    }
};

TEST_F(EngineTest, HooksRunInCreationStartStepFrameOrder) {
    auto& obj = engine.Create("a");
    AddRecorder(obj, "a");
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
    g_calls.clear();
    engine.Frame(0.02);  // exactly one physics step
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a.Start", "a.FixedUpdate", "a.Update"}));
    g_calls.clear();
    engine.Frame(0.01);  // not enough for a step
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a.Update"}));
}

TEST_F(EngineTest, AwakeOfAnInactiveObjectWaitsForItsActivation) {
    auto& obj = engine.Create("a");
    obj.SetActive(false);
    AddRecorder(obj, "a");
    engine.Frame(0.02);
    EXPECT_TRUE(g_calls.empty());
    obj.SetActive(true);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
    obj.SetActive(false);
    EXPECT_EQ(g_calls.back(), "a.OnDisable");
}

TEST_F(EngineTest, ChildIsActiveOnlyWhenEveryAncestorIs) {
    auto& root = engine.Create("root");
    auto& mid = engine.Create("mid", &root);
    auto& leaf = engine.Create("leaf", &mid);
    AddRecorder(leaf, "leaf");
    root.SetActive(false);
    EXPECT_FALSE(leaf.ActiveInHierarchy());
    EXPECT_EQ(g_calls.back(), "leaf.OnDisable");
    mid.SetActive(false);
    root.SetActive(true);
    EXPECT_FALSE(leaf.ActiveInHierarchy());
    mid.SetActive(true);
    EXPECT_TRUE(leaf.ActiveInHierarchy());
    EXPECT_EQ(g_calls.back(), "leaf.OnEnable");
}

TEST_F(EngineTest, DestructionWaitsForTheEndOfTheFrameAndClearsRefs) {
    auto& obj = engine.Create("a");
    auto& child = engine.Create("b", &obj);
    auto& rec = AddRecorder(obj, "a");
    Ref<SceneObject> ref(obj), childRef(child);
    Ref<Recorder> compRef(rec);
    engine.Destroy(obj);
    EXPECT_TRUE(ref != nullptr) << "still alive until the end of the frame";
    engine.Frame(0.001);
    EXPECT_TRUE(ref == nullptr);
    EXPECT_TRUE(childRef == nullptr);
    EXPECT_TRUE(compRef == nullptr);
    EXPECT_EQ(g_calls.back(), "a.OnDestroy");
    EXPECT_EQ(engine.Find("a"), nullptr);
}

TEST_F(EngineTest, DelayedDestructionHappensOnceTheDelayHasPassed) {
    auto& obj = engine.Create("a");
    Ref<SceneObject> ref(obj);
    engine.Destroy(obj, 0.5);
    for (int i = 0; i < 4; ++i) engine.Frame(0.1);
    EXPECT_TRUE(ref != nullptr);
    engine.Frame(0.1);
    EXPECT_TRUE(ref == nullptr);
}

// Creates and destroys objects from inside hooks while the engine walks its lists.
struct Spawner : Component {
    int frames = 0;
    void Update() override {
        auto& e = Engine::Current();
        auto& spawned = e.Create("spawned" + std::to_string(frames));
        spawned.Add<Recorder>([&](Recorder& r) { r.id = "s" + std::to_string(frames); });
        if (frames > 0) e.Destroy(*e.Find("spawned" + std::to_string(frames - 1)));
        ++frames;
    }
};

TEST_F(EngineTest, CreatingAndDestroyingInsideHooksBreaksNoWalk) {
    auto& obj = engine.Create("spawner");
    obj.Add<Spawner>();
    for (int i = 0; i < 5; ++i) engine.Frame(0.02);
    // Each spawned recorder started the frame after its creation; the previous one died.
    EXPECT_NE(engine.Find("spawned4"), nullptr);
    EXPECT_EQ(engine.Find("spawned2"), nullptr);
    EXPECT_NE(std::find(g_calls.begin(), g_calls.end(), "s0.Start"), g_calls.end());
    EXPECT_NE(std::find(g_calls.begin(), g_calls.end(), "s2.OnDestroy"), g_calls.end());
}

struct Thrower : Component {
    int updates = 0;
    void Update() override {
        ++updates;
        throw std::runtime_error("Os tipos a coletar não podem ser iguais");
    }
};

TEST_F(EngineTest, AnExceptionInAHookIsLoggedAndTheGameGoesOn) {
    Log::Capture log;
    auto& obj = engine.Create("a");
    auto& t = obj.Add<Thrower>();
    AddRecorder(obj, "a");
    engine.Frame(0.016);
    engine.Frame(0.016);
    EXPECT_EQ(t.updates, 2);
    EXPECT_TRUE(log.Contains("Os tipos a coletar não podem ser iguais"));
    EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "a.Update"), 2);
}

TEST_F(EngineTest, StaticSlotKeepsTheComponentReadableAfterItsScene) {
    StaticSlot<Recorder> slot;
    {
        auto& obj = engine.Create("a");
        auto& rec = AddRecorder(obj, "valor");
        slot.Set(&rec);
    }
    engine.LoadSceneNow("vazia");
    ASSERT_NE(slot.Get(), nullptr);
    EXPECT_FALSE(slot.IsLive());
    EXPECT_EQ(slot->id, "valor");
    EXPECT_EQ(slot->Owner(), nullptr);
}

TEST_F(EngineTest, DisablingAComponentStopsItsHooksButNotItsSiblings) {
    auto& obj = engine.Create("a");
    auto& a = AddRecorder(obj, "a");
    AddRecorder(obj, "b");
    engine.Frame(0.016);
    g_calls.clear();
    a.SetEnabled(false);
    engine.Frame(0.001);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a.OnDisable", "b.Update"}));
}

}  // namespace
