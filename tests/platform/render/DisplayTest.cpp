#include <SDL.h>

#include <fstream>

#include "RenderFixture.h"
#include "platform/core/Log.h"
#include "platform/device/Screen.h"
#include "platform/render/Letterbox.h"
#include "platform/render/Painter.h"
#include "platform/render/SpriteDisplay.h"
#include "support/ScopedEnv.h"

using namespace render_test;

namespace {

// SDL's off-screen video driver gives a real window without a display server; no GL library
// either: the software renderer needs none, and the system's GL leaks at exit.
struct JanelaSemTela {
    ScopedEnv driver{"SDL_VIDEODRIVER", "offscreen"};
    ScopedEnv egl{"SDL_VIDEO_EGL_DRIVER", "sem-egl"};
};

}  // namespace

TEST_F(RenderTest, HeadlessDisplayUsesTheSoftwareRendererAndGivesTheEngineItsSize) {
    EXPECT_TRUE(display->IsHeadless());
    EXPECT_TRUE(display->IsSoftware());
    EXPECT_EQ(engine.ScreenSize(), (Vec2{1280, 800}));
    const FrameImage f = Frame();
    EXPECT_EQ(f.width, 1280);
    EXPECT_EQ(f.height, 800);
}

TEST_F(RenderTest, SavePngWritesTheFrameAndNamesABadPath) {
    auto& s = engine.Create("s").Add<SpriteDisplay>();
    s.sprite = Sprite::WithWidth(Svg("vermelho.svg"), 2);
    Frame();
    const std::string path = dir + "/quadro.png";
    display->SavePng(path);
    std::ifstream in(path, std::ios::binary);
    char sig[8] = {};
    in.read(sig, 8);
    EXPECT_EQ(std::string(sig + 1, 3), "PNG");
    in.seekg(16);
    unsigned char wh[8] = {};
    in.read(reinterpret_cast<char*>(wh), 8);
    EXPECT_EQ((wh[2] << 8) | wh[3], 1280);
    EXPECT_EQ((wh[6] << 8) | wh[7], 800);
    try {
        display->SavePng(dir + "/nao/existe/quadro.png");
        FAIL() << "no error for a missing folder";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("nao/existe"), std::string::npos) << e.what();
    }
}

TEST_F(RenderTest, AMissingSpriteFileIsReportedOnceAndDrawsNothing) {
    Log::Capture log;
    auto& s = engine.Create("s").Add<SpriteDisplay>();
    s.sprite = Sprite::WithWidth(Svg("nao_existe.svg"), 2);
    for (int i = 0; i < 3; ++i) Frame();
    int reports = 0;
    for (auto& l : log.Lines()) reports += l.find("nao_existe.svg") != std::string::npos;
    EXPECT_EQ(reports, 1);
    EXPECT_TRUE(display->Capture().Near(640, 400, kBackground));
}

TEST_F(RenderTest, SameSceneDrawsTheSamePixelsTwice) {
    auto& s = engine.Create("s").Add<SpriteDisplay>();
    s.sprite = Sprite::WithWidth(Svg("meio.svg"), 3);
    s.Obj().localEuler.z = 30;
    const FrameImage a = Frame();
    const FrameImage b = Frame();
    EXPECT_TRUE(a.pixels == b.pixels);
}

TEST_F(RenderTest, SoftwareRendererInAWindowDrawsTheSamePixelsAsHeadless) {
    auto& s = engine.Create("s").Add<SpriteDisplay>();
    s.sprite = Sprite::WithWidth(Svg("meio.svg"), 5);
    s.Obj().localEuler.z = 20;
    s.color = {1, 1, 1, 0.7f};
    const FrameImage headless = Frame();
    const JanelaSemTela semTela;
    DisplayOptions o;
    o.softwareRenderer = true;
    std::unique_ptr<Display> window;
    try {
        window = Display::Create(o);
    } catch (const std::runtime_error& e) {
        FAIL() << "SDL's off-screen window with the software renderer failed: " << e.what();
    }
    display.reset();
    window->Attach(engine);
    EXPECT_FALSE(window->IsHeadless());
    EXPECT_TRUE(window->IsSoftware());
    engine.Frame(0.02);
    const FrameImage windowed = window->Capture();
    window->Present();
    ASSERT_EQ(windowed.width, headless.width);
    ASSERT_EQ(windowed.height, headless.height);
    int different = 0;
    for (size_t i = 0; i < headless.pixels.size(); ++i) {
        const Rgba8 a = headless.pixels[i], b = windowed.pixels[i];
        different += a.r != b.r || a.g != b.g || a.b != b.b;
    }
    EXPECT_EQ(different, 0);
    window.reset();
}

TEST_F(RenderTest, ASoftwareWindowThatChangesSizeDrawsAtItsNewSize) {
    const JanelaSemTela semTela;
    DisplayOptions o;
    o.softwareRenderer = true;
    std::unique_ptr<Display> window;
    try {
        window = Display::Create(o);
    } catch (const std::runtime_error& e) {
        FAIL() << "SDL's off-screen window with the software renderer failed: " << e.what();
    }
    display.reset();
    window->Attach(engine);
    auto& s = engine.Create("s").Add<SpriteDisplay>();
    s.sprite = Sprite::WithWidth(Svg("vermelho.svg"), 1);
    engine.Frame(0.02);
    window->SetFullscreen(true);  // the desktop's size, whatever it is
    SDL_Event e;
    while (SDL_PollEvent(&e)) window->HandleEvent(e);
    engine.Frame(0.02);
    const Vec2 size = window->Size();
    if (size == Vec2{1280, 800}) GTEST_SKIP() << "the desktop is as large as the window";
    EXPECT_EQ(engine.ScreenSize(), size);
    const FrameImage f = window->Capture();
    ASSERT_EQ(f.width, int(size.x));
    ASSERT_EQ(f.height, int(size.y));
    EXPECT_TRUE(f.Near(f.width / 2, f.height / 2, kRed)) << "drawn in the middle of the new frame";
    EXPECT_TRUE(f.Near(2, 2, kBackground));
    window->Present();
    window.reset();
}

TEST_F(RenderTest, APortraitFrameOfALandscapeGameDrawsItInABandWithTheCardAround) {
    Screen::SetOrientation(ScreenOrientation::LandscapeRight);
    int cartoes = 0;
    Letterbox::SetCard([&](Painter& p, Vec2 frame, Rect band) {
        ++cartoes;
        p.FillQuad({{frame.x / 2, band.y / 2}, {frame.x, band.y}}, kBlue);
    });
    display.reset();
    Open(500, 1000);
    EXPECT_EQ(display->FrameSize(), (Vec2{500, 1000}));
    EXPECT_EQ(display->Size(), (Vec2{500, 313})) << "a 16:10 band as wide as the frame";
    auto& s = engine.Create("s").Add<SpriteDisplay>();
    s.sprite = Sprite::WithWidth(Svg("vermelho.svg"), 1);
    const FrameImage f = Frame();
    EXPECT_EQ(engine.ScreenSize(), (Vec2{500, 313})) << "the game lays out for the band";
    ASSERT_EQ(f.width, 500);
    ASSERT_EQ(f.height, 1000);
    const int topo = 344;  // (1000 - 313) / 2, rounded
    EXPECT_TRUE(f.Near(250, topo + 313 / 2, kRed)) << "the sprite at the band's centre";
    EXPECT_TRUE(f.Near(2, topo + 2, kBackground)) << "the camera's background fills the band";
    EXPECT_TRUE(f.Near(250, topo / 2, kBlue)) << "the card is drawn above the band";
    EXPECT_EQ(cartoes, 1);
    EXPECT_EQ(display->ToGame({10, float(topo + 20)}), (Vec2{10, 20}));
    Letterbox::SetCard({});
    Screen::SetOrientation(ScreenOrientation::AutoRotation);
}

TEST_F(RenderTest, APortraitFrameIsNotLetterboxedUnlessTheGameIsLockedToLandscape) {
    display.reset();
    Open(500, 1000);
    EXPECT_EQ(display->Size(), (Vec2{500, 1000}));
    EXPECT_EQ(display->ToGame({10, 20}), (Vec2{10, 20}));
}
