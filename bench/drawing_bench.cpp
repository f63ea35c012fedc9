// Our drawing layer on the load of DrawingLoad.h: one headless frame of the engine per iteration
// (sprites sorted and drawn through the camera, texts laid out on a canvas, the trail sampled and
// drawn), and the start-up from nothing to the first drawn frame. floor_drawing does the same
// with bare SDL.
#include <benchmark/benchmark.h>

#include <memory>

#include "DrawingLoad.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/render/AssetPath.h"
#include "platform/render/Camera.h"
#include "platform/render/Canvas.h"
#include "platform/render/Display.h"
#include "platform/render/SpriteDisplay.h"
#include "platform/render/TrailDrawer.h"
#include "platform/render/UiRect.h"
#include "platform/render/UiText.h"

namespace {

using namespace platform;

// Keeps the trail's object on the circle of the load.
struct Circling : Component {
    void Update() override {
        float x = 0, y = 0;
        bench::TrailPoint(Time::Now(), x, y);
        Obj().localPosition = {x, y};
    }
};

void Build(Scene& s) {
    auto& cam = s.Create("camera");
    cam.SetTag("MainCamera");
    cam.Add<Camera>().orthographicSize = 5;
    int i = 0;
    for (const auto& p : bench::SpritePlaces()) {
        auto& o = s.Create("sprite");
        o.localPosition = {p.x, p.y};
        o.localEuler.z = p.degrees;
        auto& d = o.Add<SpriteDisplay>();
        d.sprite = Sprite::WithHeight(bench::SpriteFiles()[size_t(p.file)], bench::kSpriteHeight);
        d.sortingOrder = i++;
    }
    auto& canvas = s.Create("canvas");
    canvas.Add<Canvas>();
    for (int t = 0; t < bench::kTexts; ++t) {
        float x = 0, y = 0;
        bench::TextCorner(t, x, y);
        auto& o = s.Create("texto", &canvas);
        o.Add<UiRect>().Set({0, 1}, {0, 1}, {0, 1}, {400, 40});
        o.localPosition = {x, -y};
        auto& text = o.Add<UiText>();
        text.text = bench::TextLine(t);
        text.fontSize = bench::kFontPixels;
        text.alignment = TextAlign::UpperLeft;
        text.wrap = false;
    }
    auto& point = s.Create("rastro");
    point.Add<Circling>();
    auto& trail = point.Add<TrailDrawer>();
    trail.time = bench::kTrailSeconds;
    trail.startWidth = bench::kTrailWidth;
    trail.startColor = Color::Rgb(255, 152, 0);
}

struct World {
    Engine engine;
    std::unique_ptr<Display> display;
    World() {
        SetAssetDirectory(LNL_BENCH_ASSETS);
        DisplayOptions o;
        o.width = bench::kWidth;
        o.height = bench::kHeight;
        o.headless = true;
        display = Display::Create(o);
        display->Attach(engine);
        engine.RegisterScene("carga", Build);
        engine.LoadSceneNow("carga");
    }
};

void BM_Frame(benchmark::State& state) {
    World w;
    for (int i = 0; i < 60; ++i) w.engine.Frame(bench::kFrameSeconds);  // caches warm
    for (auto _ : state) w.engine.Frame(bench::kFrameSeconds);
    const auto stats = w.display->LastFrameStats();
    state.counters["sprites"] = stats.sprites;
    state.counters["texts"] = stats.texts;
}
BENCHMARK(BM_Frame)->Unit(benchmark::kMillisecond);

void BM_StartToFirstFrame(benchmark::State& state) {
    for (auto _ : state) {
        World w;
        w.engine.Frame(bench::kFrameSeconds);
        benchmark::DoNotOptimize(w.display->LastFrameStats().sprites);
    }
}
BENCHMARK(BM_StartToFirstFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
