#include <algorithm>
#include <functional>

#include "PhysicsFixture.h"

namespace physics_test {
namespace {

size_t CountOf(const std::vector<std::string>& lines, const std::string& line) {
    return static_cast<size_t>(std::count(lines.begin(), lines.end(), line));
}

TEST_F(PhysicsTest, MovingBodiesGetEnterStayAndExitAgainstStaticShapes) {
    struct Case {
        const char* name;
        bool kinematic, moverTrigger, zoneTrigger, movedByGameCode;
    };
    const Case cases[] = {
        {"dynamic body through a static trigger", false, false, true, false},
        {"kinematic body through a static trigger", true, false, true, false},
        {"kinematic trigger through a static solid", true, true, false, false},
        {"kinematic body dragged by game code through a static trigger", true, false, true, true},
    };
    // Far-away triggers change the way the engine looks for pairs, never what it finds.
    for (int farTriggers : {0, 3})
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + ", far triggers: " + std::to_string(farTriggers));
            engine.LoadSceneNow("vazia");
            for (int i = 0; i < farTriggers; ++i) Zone("longe", {100.f + 10 * i, 0}, {1, 1});
            auto& zone = Zone("zona", {0, 0}, {2, 2}, c.zoneTrigger);
            auto& zoneLog = zone.Add<TriggerLog>();
            auto& mover = Mover("caixa", {-3, 0}, c.movedByGameCode ? Vec2{} : Vec2{10, 0},
                                c.kinematic, c.moverTrigger);
            auto& moverLog = mover.Add<TriggerLog>();
            for (int i = 0; i < 40; ++i) {  // 0.2 units a step, from x = -3 to 5
                if (c.movedByGameCode) mover.localPosition.x += 0.2f;
                Steps(1);
            }
            EXPECT_EQ(zoneLog.Folded(),
                      (std::vector<std::string>{"enter caixa", "stay caixa", "exit caixa"}));
            EXPECT_EQ(moverLog.Folded(),
                      (std::vector<std::string>{"enter zona", "stay zona", "exit zona"}));
            EXPECT_EQ(CountOf(zoneLog.lines, "enter caixa"), 1u);
            EXPECT_EQ(CountOf(zoneLog.lines, "exit caixa"), 1u);
            // 2.5 units of overlap at 0.2 a step: about a dozen steps inside.
            EXPECT_GE(CountOf(zoneLog.lines, "stay caixa"), 10u);
        }
}

TEST_F(PhysicsTest, TwoKinematicTriggersMeetButStaticOrSolidPairsDoNot) {
    auto& a = Mover("a", {0, 0}, {}, true, true);
    Mover("b", {0.2f, 0}, {}, true, true);  // kinematic too: Box2D alone sees nothing
    auto& logA = a.Add<TriggerLog>();
    auto& wall = Zone("parede", {0.1f, 0}, {1, 1}, true);
    auto& floor = Zone("chao", {0.1f, 0}, {1, 1}, false);  // static solid under a static trigger
    auto& wallLog = wall.Add<TriggerLog>();
    auto& floorLog = floor.Add<TriggerLog>();
    auto& c = Mover("c", {5, 0}, {}, false, false);
    auto& d = Mover("d", {5.2f, 0}, {}, false, false);  // two solids: they collide, no events
    auto& logC = c.Add<TriggerLog>();
    d.Add<TriggerLog>();
    Steps(2);
    EXPECT_EQ(logA.Folded(), (std::vector<std::string>{"enter b", "enter parede", "enter chao",
                                                       "stay b", "stay parede", "stay chao"}));
    EXPECT_EQ(CountOf(wallLog.lines, "enter chao"), 0u);
    EXPECT_EQ(CountOf(floorLog.lines, "enter parede"), 0u);
    EXPECT_TRUE(logC.lines.empty());
}

TEST_F(PhysicsTest, TurnedBoxesMeetOnlyWhenTheyReallyOverlap) {
    // A unit square turned 45 degrees near the corner of another: their bounding boxes overlap in
    // both cases, the squares themselves only in the second.
    for (auto [centre, meet] : {std::pair{1.0f, false}, std::pair{0.8f, true}}) {
        SCOPED_TRACE(centre);
        engine.LoadSceneNow("vazia");
        auto& zoneLog = Zone("zona", {0, 0}, {1, 1}).Add<TriggerLog>();
        auto& turned = Mover("girado", {centre, centre}, {}, true);
        turned.Get<BoxShape>()->size = {1, 1};
        turned.localEuler.z = 45;
        Steps(1);
        EXPECT_EQ(zoneLog.lines.size(), meet ? 1u : 0u);
    }
}

TEST_F(PhysicsTest, LeavingTheWorldEndsThePairAtOnceAndComingBackEntersAgain) {
    struct Case {
        const char* name;
        std::function<void(Engine&, SceneObject&)> leave, comeBack;
    };
    const Case cases[] = {
        {"shape disabled", [](Engine&, SceneObject& o) { o.Get<BoxShape>()->SetEnabled(false); },
         [](Engine&, SceneObject& o) { o.Get<BoxShape>()->SetEnabled(true); }},
        {"object deactivated", [](Engine&, SceneObject& o) { o.SetActive(false); },
         [](Engine&, SceneObject& o) { o.SetActive(true); }},
        {"body disabled: the shape stays, on a static body", nullptr, nullptr},
        {"shape destroyed", [](Engine& e, SceneObject& o) { e.Destroy(*o.Get<BoxShape>()); },
         nullptr},
        {"object destroyed", [](Engine& e, SceneObject& o) { e.Destroy(o); }, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine.LoadSceneNow("vazia");
        auto& zone = Zone("zona", {0, 0}, {2, 2});
        auto& zoneLog = zone.Add<TriggerLog>();
        auto& mover = Mover("caixa", {0, 0}, {}, true);
        Steps(2);
        ASSERT_EQ(zoneLog.lines, (std::vector<std::string>{"enter caixa", "stay caixa"}));
        if (c.leave) {
            c.leave(engine, mover);
            engine.Frame(0.001);  // no step: the exit does not wait for one
        } else {
            mover.Get<Body>()->SetEnabled(false);
            Steps(1);  // a static shape against a static trigger: the next step ends the pair
        }
        EXPECT_EQ(zoneLog.lines.back(), "exit caixa");
        Steps(2);
        EXPECT_EQ(CountOf(zoneLog.lines, "exit caixa"), 1u);
        EXPECT_EQ(zoneLog.lines.back(), "exit caixa");
        if (c.comeBack) {
            c.comeBack(engine, mover);
            Steps(1);
            EXPECT_EQ(zoneLog.lines.back(), "enter caixa");
        }
    }
}

// Does everything a game does inside a trigger hook: destroys the object that entered, creates
// new bodies and shapes where it stands, removes shapes whose events are still waiting.
struct Havoc : Component {
    int spawned = 0;
    void OnTriggerEnter(BoxShape& other) override {
        auto& e = Engine::Current();
        if (other.Obj().Name() != "a1") return;
        e.Destroy(other.Obj());
        e.Destroy(*e.Find("a2")->Get<BoxShape>());
        e.Find("a3")->Get<BoxShape>()->SetEnabled(false);
        for (int i = 0; i < 3; ++i) {
            auto& fresh = e.Create("novo" + std::to_string(spawned++));
            fresh.Add<Body>([](Body& b) { b.SetKinematic(true); });
            fresh.Add<BoxShape>();
            fresh.Add<TriggerLog>();
        }
        e.Create("zona2").Add<BoxShape>([](BoxShape& s) { s.isTrigger = true; });
    }
    void OnTriggerStay(BoxShape& other) override {
        if (other.Obj().Name() == "novo0") Engine::Current().Destroy(other.Obj());
    }
};

TEST_F(PhysicsTest, CreatingAndDestroyingInsideTriggerHooksBreaksNoWalk) {
    auto& zone = Zone("zona", {0, 0}, {4, 4});
    zone.Add<Havoc>();
    auto& zoneLog = zone.Add<TriggerLog>();
    auto& a1 = Mover("a1", {0, 0}, {}, true);
    auto a1Log = a1.Add<TriggerLog>().Share<TriggerLog>();  // read after a1 is gone
    auto& a3Log = Mover("a3", {0.5f, 0}, {}, true).Add<TriggerLog>();
    Mover("a2", {-0.5f, 0}, {}, true);
    Steps(4);
    // a2 and a3 left before their enters were delivered: they are owed nothing.
    EXPECT_EQ(zoneLog.Folded(),
              (std::vector<std::string>{"enter a1", "exit a1", "enter novo0", "enter novo1",
                                        "enter novo2", "stay novo0", "stay novo1", "stay novo2",
                                        "exit novo0", "stay novo1", "stay novo2"}));
    EXPECT_EQ(a1Log->lines, (std::vector<std::string>{"enter zona", "exit zona"}));
    EXPECT_TRUE(a3Log.lines.empty());
    auto* novo1 = engine.Find("novo1")->Get<TriggerLog>();
    EXPECT_EQ(novo1->lines, (std::vector<std::string>{"enter zona", "enter zona2", "stay zona",
                                                      "stay zona2", "stay zona", "stay zona2"}));
    engine.Find("a3")->Get<BoxShape>()->SetEnabled(true);
    Steps(1);
    EXPECT_EQ(CountOf(zoneLog.lines, "enter a3"), 1u);
}

TEST_F(PhysicsTest, LayersLetItemsPassThroughEachOtherButMeetTheWalls) {
    constexpr int kItems = 1, kWalls = 2;
    auto& wall = Zone("parede", {0, 0}, {3, 3});
    wall.Get<BoxShape>()->SetLayer(kWalls);
    auto& wallLog = wall.Add<TriggerLog>();
    auto& a = Mover("a", {0, 0}, {}, true, true);
    auto& b = Mover("b", {0.1f, 0}, {}, true, true);
    for (auto* o : {&a, &b}) {
        o->Get<BoxShape>()->SetLayer(kItems);
        o->Get<BoxShape>()->SetCollidesWith(BoxShape::LayerBit(kWalls));
    }
    auto& aLog = a.Add<TriggerLog>();
    Steps(1);
    EXPECT_EQ(aLog.lines, (std::vector<std::string>{"enter parede"}));
    EXPECT_EQ(wallLog.lines, (std::vector<std::string>{"enter a", "enter b"}));
    EXPECT_THROW(a.Get<BoxShape>()->SetLayer(16), std::invalid_argument);
}

TEST_F(PhysicsTest, ASceneLoadEndsItsPairsQuietlyExceptForObjectsKeptAcrossIt) {
    auto& zone = Zone("zona", {0, 0}, {2, 2});
    auto zoneLog = zone.Add<TriggerLog>().Share<TriggerLog>();  // read after its scene is gone
    auto& keptZone = Zone("zona_mantida", {0, 0}, {2, 2});
    keptZone.KeepAcrossScenes();
    auto& mover = Mover("caixa", {0, 0}, {}, true);
    mover.KeepAcrossScenes();
    auto& moverLog = mover.Add<TriggerLog>();
    Steps(1);
    moverLog.lines.clear();
    zoneLog->lines.clear();
    engine.LoadSceneNow("vazia");
    EXPECT_TRUE(zoneLog->lines.empty());
    EXPECT_EQ(moverLog.lines, (std::vector<std::string>{"exit zona"}));
    Steps(1);
    EXPECT_EQ(moverLog.lines.back(), "stay zona_mantida");
}

}  // namespace
}  // namespace physics_test
