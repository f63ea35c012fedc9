// The floor of bench_headless_physics: a bare Box2D world with the same 200 bodies, walls and
// touch box, stepped once per iteration, with the same relaunch rule. Nothing else.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <vector>

#include "LaunchPlan.h"

namespace {

constexpr float kDegToRad = 3.14159265358979323846f / 180.f;

void Static(b2World& world, b2Vec2 at, b2Vec2 size, uint16_t layer, uint16_t mask) {
    b2BodyDef def;
    def.position = at;
    b2Body* body = world.CreateBody(&def);
    b2PolygonShape box;
    box.SetAsBox(size.x / 2, size.y / 2);
    b2FixtureDef f;
    f.shape = &box;
    f.isSensor = true;
    f.filter.categoryBits = layer;
    f.filter.maskBits = mask;
    body->CreateFixture(&f);
}

std::vector<b2Body*> Build(b2World& world, bool triggerItems) {
    Static(world, {-8.5f, 0}, {1, 12}, bench::kWallLayerBit, bench::kItemLayerBit);
    Static(world, {8.5f, 0}, {1, 12}, bench::kWallLayerBit, bench::kItemLayerBit);
    Static(world, {0, -6.5f}, {20, 1}, bench::kWallLayerBit, bench::kItemLayerBit);
    Static(world, {0, 0}, {16, 10}, bench::kTouchBoxLayerBit, 0);
    std::vector<b2Body*> items;
    for (const bench::Launch& l : bench::LaunchPlan()) {
        b2BodyDef def;
        def.type = b2_dynamicBody;
        def.position.Set(l.x, l.y);
        def.linearVelocity.Set(l.vx, l.vy);
        def.angularVelocity = l.spinDegrees * kDegToRad;
        b2Body* body = world.CreateBody(&def);
        b2PolygonShape box;
        box.SetAsBox(bench::kItemSize / 2, bench::kItemSize / 2);
        b2FixtureDef f;
        f.shape = &box;
        f.density = 1;
        f.isSensor = triggerItems;
        f.filter.categoryBits = bench::kItemLayerBit;
        f.filter.maskBits = bench::ItemMask(triggerItems);
        body->CreateFixture(&f);
        b2MassData mass{1, {0, 0}, 1.f / 6};
        body->SetMassData(&mass);
        items.push_back(body);
    }
    return items;
}

void HeadlessLoop(benchmark::State& state) {
    b2World world({0, -9.81f});
    const std::vector<b2Body*> items = Build(world, state.range(0) == 1);
    for (auto _ : state) {
        for (size_t i = 0; i < items.size(); ++i) {
            b2Body* b = items[i];
            if (b->GetPosition().y >= bench::kFallenBelow) continue;
            const bench::Launch l = bench::Relaunch(static_cast<int>(i), b->GetPosition().x);
            b->SetTransform({l.x, l.y}, b->GetAngle());
            b->SetLinearVelocity({l.vx, l.vy});
            b->SetAngularVelocity(l.spinDegrees * kDegToRad);
        }
        world.Step(bench::kStepSeconds, 8, 3);
    }
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

}  // namespace

BENCHMARK(HeadlessLoop)->ArgName("triggerItems")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
