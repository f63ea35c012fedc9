// The headless frame loop: 200 flying bodies that are touch areas, three trigger walls, a
// full-screen touch box and a finger sweeping across them, one physics step per frame. The items
// are solid shapes kept apart by layers, or (triggerItems:1) trigger areas that meet each other,
// as the match's items do. The figure is frames per second; floor_headless_physics steps the
// same bodies in bare Box2D.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "LaunchPlan.h"
#include "platform/core/Engine.h"
#include "platform/input/InputSystem.h"
#include "platform/physics/Body.h"
#include "platform/physics/BoxShape.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/render/Camera.h"

namespace {

using namespace platform;

int LayerOf(uint16_t bit) {
    int layer = 0;
    while ((1u << layer) != bit) ++layer;
    return layer;
}

// Throws its item up again once it falls out of sight, as the next wave would.
struct Relaunch : Component {
    int index = 0;
    Body* body = nullptr;
    void Start() override { body = Obj().Get<Body>(); }
    void FixedUpdate() override {
        SceneObject& o = Obj();
        if (o.localPosition.y >= bench::kFallenBelow) return;
        const bench::Launch l = bench::Relaunch(index, o.localPosition.x);
        o.localPosition = {l.x, l.y, 0};
        body->SetVelocity({l.vx, l.vy});
        body->SetAngularVelocity(l.spinDegrees);
    }
};

void Wall(Engine& e, const char* name, Vec2 at, Vec2 size, uint16_t layer, uint16_t mask) {
    auto& o = e.Create(name);
    o.localPosition = at;
    auto& s = o.Add<BoxShape>([&](BoxShape& b) {
        b.size = size;
        b.isTrigger = true;
    });
    s.SetLayer(LayerOf(layer));
    s.SetCollidesWith(mask);
}

void BuildScene(Engine& e, bool triggerItems) {
    auto& cam = e.Create("camera");
    cam.SetTag("MainCamera");
    cam.Add<Camera>();
    Wall(e, "parede_esquerda", {-8.5f, 0}, {1, 12}, bench::kWallLayerBit, bench::kItemLayerBit);
    Wall(e, "parede_direita", {8.5f, 0}, {1, 12}, bench::kWallLayerBit, bench::kItemLayerBit);
    Wall(e, "parede_baixo", {0, -6.5f}, {20, 1}, bench::kWallLayerBit, bench::kItemLayerBit);
    Wall(e, "caixa_de_toque", {0, 0}, {16, 10}, bench::kTouchBoxLayerBit, 0);
    const auto plan = bench::LaunchPlan();
    for (int i = 0; i < bench::kItems; ++i) {
        const bench::Launch& l = plan[static_cast<size_t>(i)];
        auto& o = e.Create("lixo" + std::to_string(i));
        o.localPosition = {l.x, l.y, 0};
        auto& s = o.Add<BoxShape>([&](BoxShape& b) {
            b.size = {bench::kItemSize, bench::kItemSize};
            b.isTrigger = triggerItems;
        });
        s.SetLayer(LayerOf(bench::kItemLayerBit));
        s.SetCollidesWith(bench::ItemMask(triggerItems));
        auto& b = o.Add<Body>();
        b.SetVelocity({l.vx, l.vy});
        b.SetAngularVelocity(l.spinDegrees);
        o.Add<Relaunch>([&](Relaunch& r) { r.index = i; });
    }
}

void HeadlessLoop(benchmark::State& state) {
    Engine engine;
    auto physics = InstallPhysics(engine);
    auto input = InstallInput(engine);
    engine.SetScreenSize({1280, 800});
    engine.RegisterScene("bench", [](Scene&) {});
    engine.LoadSceneNow("bench");
    BuildScene(engine, state.range(0) == 1);
    float x = 0, y = 0;
    bench::FingerAt(0, x, y);
    input->FingerDown(1, {x, y});
    int64_t frame = 0;
    for (auto _ : state) {
        bench::FingerAt(++frame, x, y);
        input->FingerMoved(1, {x, y});
        engine.Frame(bench::kStepSeconds);
    }
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["triggerPairs"] = static_cast<double>(physics->TriggerPairCount());
}

}  // namespace

BENCHMARK(HeadlessLoop)->ArgName("triggerItems")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
