#include "PhysicsFixture.h"
#include "platform/core/Log.h"

namespace physics_test {
namespace {

constexpr float kTolerance = 1e-4f;

SceneObject& Item(Engine& engine, const std::string& name, Vec2 at, Vec2 size = {2, 2}) {
    auto& o = engine.Create(name);
    o.localPosition = at;
    o.Add<Body>();
    o.Add<BoxShape>([&](BoxShape& s) { s.size = size; });
    return o;
}

TEST_F(PhysicsTest, AnImpulseChangesTheVelocityByImpulseOverMass) {
    struct Case {
        float mass;
        Vec2 impulse, velocity;
    };
    for (const Case& c :
         {Case{1, {3, 4}, {3, 4}}, Case{2, {3, 4}, {1.5f, 2}}, Case{0.5f, {-1, 0}, {-2, 0}}}) {
        SCOPED_TRACE(c.mass);
        auto& body = *Item(engine, "lixo", {0, 0}).Get<Body>();
        body.SetMass(c.mass);
        body.AddImpulse(c.impulse);
        EXPECT_NEAR(body.Velocity().x, c.velocity.x, kTolerance);
        EXPECT_NEAR(body.Velocity().y, c.velocity.y, kTolerance);
    }
}

TEST_F(PhysicsTest, MassStaysOneAcrossKinematicAndDynamicSwitchesAndShapeChanges) {
    // A 2x2 box has an area of 4: Box2D alone would weigh it 4 after each change.
    auto& o = Item(engine, "lixo", {0, 0});
    auto& body = *o.Get<Body>();
    body.SetKinematic(true);
    body.AddImpulse({5, 0});
    EXPECT_EQ(body.Velocity(), Vec2{}) << "kinematic bodies ignore impulses";
    body.SetKinematic(false);
    body.AddImpulse({1, 0});
    EXPECT_NEAR(body.Velocity().x, 1, kTolerance);
    o.Add<BoxShape>([](BoxShape& s) { s.size = {3, 3}; });
    o.Get<BoxShape>()->size = {4, 4};
    Steps(1);  // the first shape is rebuilt at its new size
    body.SetVelocity({});
    body.AddImpulse({0, 2});
    EXPECT_NEAR(body.Velocity().y, 2, kTolerance);
    EXPECT_EQ(body.Mass(), 1);
    EXPECT_THROW(body.SetMass(0), std::invalid_argument);
}

TEST_F(PhysicsTest, ImpulsesBeforeTheBodyJoinsTheWorldAreKept) {
    // Inside a scene build the body joins the world only once the whole scene is built.
    engine.RegisterScene("cena", [](Scene& s) {
        auto& o = s.Create("lixo");
        o.Add<BoxShape>();
        auto& b = o.Add<Body>();
        b.AddImpulse({0, 3});
        b.AddAngularImpulse(1);
    });
    engine.LoadSceneNow("cena");
    auto& b = *engine.Find("lixo")->Get<Body>();
    EXPECT_NEAR(b.Velocity().y, 3, kTolerance);
    // A unit box of mass 1 has inertia 1/6: one unit of angular impulse spins it at 6 rad/s.
    EXPECT_NEAR(b.AngularVelocity(), 6 / kDegToRad, 1e-2);
}

TEST_F(PhysicsTest, GravityPullsEachBodyByItsScaleAndTheBodyMovesItsTransform) {
    auto& heavy = Item(engine, "pesado", {0, 0});
    auto& light = Item(engine, "leve", {5, 0});
    light.Get<Body>()->SetGravityScale(0.25f);
    Steps(50);  // one second
    EXPECT_NEAR(heavy.Get<Body>()->Velocity().y, -9.81f, 1e-3);
    EXPECT_NEAR(light.Get<Body>()->Velocity().y, -9.81f / 4, 1e-3);
    EXPECT_LT(heavy.localPosition.y, -4.5f);
    EXPECT_GT(light.localPosition.y, -1.5f);
}

TEST_F(PhysicsTest, MovingTheObjectTeleportsTheBodyAndKeepsItsVelocity) {
    for (bool kinematic : {false, true}) {
        SCOPED_TRACE(kinematic);
        auto& o = Mover("lixo", {0, 0}, {1, 0}, kinematic);
        Steps(1);
        o.localPosition = {5, 5, 0};
        o.localEuler.z = 90;
        Steps(1);
        EXPECT_NEAR(o.localPosition.x, 5.02f, kTolerance);
        EXPECT_NEAR(o.localPosition.y, 5, kTolerance);
        EXPECT_NEAR(o.localEuler.z, 90, kTolerance);
        EXPECT_NEAR(o.Get<Body>()->Velocity().x, 1, kTolerance);
    }
}

TEST_F(PhysicsTest, ASolidFloorStopsItemsThatALayerMaskLetsPassThroughEachOther) {
    constexpr int kItems = 1, kWalls = 2;
    for (bool passThrough : {false, true}) {
        SCOPED_TRACE(passThrough);
        engine.LoadSceneNow("vazia");
        auto& floor = Zone("chao", {0, -1}, {20, 2}, false);  // top at y = 0
        floor.Get<BoxShape>()->SetLayer(kWalls);
        auto& low = Item(engine, "baixo", {0, 1}, {1, 1});
        auto& high = Item(engine, "alto", {0, 3}, {1, 1});
        if (passThrough)
            for (auto* o : {&low, &high}) {
                o->Get<BoxShape>()->SetLayer(kItems);
                o->Get<BoxShape>()->SetCollidesWith(BoxShape::LayerBit(kWalls));
            }
        Steps(150);
        EXPECT_NEAR(low.localPosition.y, 0.5f, 0.05f);
        EXPECT_NEAR(high.localPosition.y, passThrough ? 0.5f : 1.5f, 0.05f);
    }
}

TEST_F(PhysicsTest, AClonedBodyKeepsItsSettingsAndStartsAtRest) {
    auto& o = Mover("lixo", {1, 2}, {3, 0}, true);
    o.Get<Body>()->SetMass(2);
    auto& copy = engine.Instantiate(o, {4, 2, 0});
    auto& b = *copy.Get<Body>();
    EXPECT_TRUE(b.IsKinematic());
    EXPECT_EQ(b.Mass(), 2);
    EXPECT_EQ(b.GravityScale(), 0);
    EXPECT_EQ(b.Velocity(), Vec2{});
    EXPECT_TRUE(copy.Get<BoxShape>()->InWorld());
    EXPECT_GT(copy.Get<BoxShape>()->CreationRank(), o.Get<BoxShape>()->CreationRank());
}

TEST_F(PhysicsTest, ABodyWithoutInstalledPhysicsSaysHowToInstallIt) {
    Log::Capture log;
    Engine bare;  // the current engine until the end of this test
    bare.RegisterScene("vazia", [](Scene&) {});
    bare.LoadSceneNow("vazia");
    bare.Create("lixo").Add<Body>();
    EXPECT_TRUE(log.Contains("InstallPhysics(engine)"));
}

}  // namespace
}  // namespace physics_test
