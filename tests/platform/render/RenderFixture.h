#pragma once
// A headless display on a fresh engine with a main camera (half-height 5 world units), and a
// folder of tiny SVG files whose colours are easy to probe.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/Display.h"
#include "platform/render/SortingLayers.h"
#include "platform/render/Sprite.h"

namespace render_test {

using namespace platform;

inline const Color kRed = Color::Rgb(255, 0, 0);
inline const Color kBlue = Color::Rgb(0, 0, 255);
inline const Color kGreen = Color::Rgb(0, 160, 0);
inline const Color kWhite = Color::White();
inline const Color kBackground = Color::Rgb(20, 30, 40);

struct RenderTest : ::testing::Test {
    Engine engine;
    std::unique_ptr<Display> display;
    Camera* camera = nullptr;
    std::string dir;

    void Open(int width, int height) {
        DisplayOptions o;
        o.width = width;
        o.height = height;
        o.headless = true;
        display = Display::Create(o);
        display->Attach(engine);
        engine.RegisterScene("teste", [](Scene&) {});
        engine.LoadSceneNow("teste");
        auto& cam = engine.Create("Main Camera");
        cam.SetTag("MainCamera");
        camera = &cam.Add<Camera>();
        camera->orthographicSize = 5;
        camera->backgroundColor = kBackground;
    }
    void SetUp() override {
        // What was reported once stays reported for the process: each test starts afresh.
        Sprite::ForgetNaturalSizes();
        SortingLayers::SetNames(SortingLayers::DefaultNames());
        // One folder per process too: two runs of the suite at once must not share files.
        dir = ::testing::TempDir() + "render_svg_" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name() + "_" +
              std::to_string(::getpid());
        std::filesystem::create_directories(dir);
        Write("vermelho.svg",
              "<svg xmlns='http://www.w3.org/2000/svg' width='100' height='100'>"
              "<rect width='100' height='100' fill='#ff0000'/></svg>");
        Write("branco.svg",
              "<svg xmlns='http://www.w3.org/2000/svg' width='100' height='100'>"
              "<rect width='100' height='100' fill='#ffffff'/></svg>");
        // Left half red, right half blue: shows mirroring.
        Write("meio.svg",
              "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 200 100'>"
              "<rect width='100' height='100' fill='#ff0000'/>"
              "<rect x='100' width='100' height='100' fill='#0000ff'/></svg>");
        Open(1280, 800);
    }
    void TearDown() override { display.reset(); }
    std::string Svg(const std::string& name) const { return dir + "/" + name; }
    void Write(const std::string& name, const std::string& text) {
        std::ofstream(dir + "/" + name) << text;
    }
    /// Runs one frame and reads it back.
    FrameImage Frame() {
        engine.Frame(0.02);
        return display->Capture();
    }
    /// World point to frame pixel (origin top-left) for the default 1280x800 view: 80 px/unit.
    static std::pair<int, int> Px(float wx, float wy) {
        return {int(640 + wx * 80), int(400 - wy * 80)};
    }
};

}  // namespace render_test
