// The showcase drawn headless at the reference size and on a wide phone, checked by colour
// probes at points the scene fixes. With LNL_CAPTURE_DIR set the frames are saved there too.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/anim/Animator.h"
#include "platform/app/Runtime.h"
#include "platform/render/SpriteDisplay.h"
#include "scenes/vitrine/Vitrine.h"

using namespace platform;

namespace {

struct Vitrine {
    Runtime runtime;
    FrameImage frame;

    Vitrine(int width, int height) : runtime(Options(width, height)) {
        RegisterVitrine(runtime.GetEngine());
        runtime.GetEngine().LoadSceneNow("Vitrine");
        runtime.Run(1.2, 1.0 / 30);
        frame = runtime.Screen()->Capture();
        if (const char* dir = std::getenv("LNL_CAPTURE_DIR"))
            runtime.Screen()->SavePng(std::string(dir) + "/vitrine_" + std::to_string(width) + "x" +
                                      std::to_string(height) + ".png");
    }
    static RuntimeOptions Options(int width, int height) {
        RuntimeOptions o;
        o.width = width;
        o.height = height;
        o.sound = false;
        return o;
    }
    // Which channel leads at a pixel, by a clear margin.
    bool Reddish(int x, int y) const {
        const Rgba8 p = frame.At(x, y);
        return p.r > p.g + 60 && p.r > p.b + 60;
    }
    bool Greenish(int x, int y) const {
        const Rgba8 p = frame.At(x, y);
        return p.g > p.r + 40 && p.g > p.b + 20;
    }
    bool Bluish(int x, int y) const {
        const Rgba8 p = frame.At(x, y);
        return p.b > p.r + 60 && p.b > p.g + 20;
    }
    int Count(int x0, int y0, int x1, int y1, bool (Vitrine::*test)(int, int) const) const {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) n += (this->*test)(x, y);
        return n;
    }
};

}  // namespace

TEST(Vitrine, ReferenceScreenShowsEveryFeatureWhereTheSceneSetsIt) {
    Vitrine v(1280, 800);
    const FrameImage& f = v.frame;
    ASSERT_EQ(f.width, 1280);
    // The panel: white, in the top-left corner, 24 units in.
    EXPECT_TRUE(f.Near(505, 40, Color::White(), 12));
    EXPECT_FALSE(f.Near(15, 40, Color::White(), 12));
    // Marked-up body text: red and blue words in the body, none in the title above it.
    EXPECT_GT(v.Count(40, 90, 510, 150, &Vitrine::Reddish), 40);
    EXPECT_GT(v.Count(40, 90, 510, 150, &Vitrine::Bluish), 40);
    EXPECT_EQ(v.Count(40, 40, 510, 85, &Vitrine::Reddish), 0);
    // The bar is green over its left half only.
    EXPECT_TRUE(v.Greenish(100, 226));
    EXPECT_TRUE(v.Greenish(230, 226));
    EXPECT_FALSE(v.Greenish(300, 226));
    EXPECT_FALSE(v.Greenish(400, 226));
    // The pie clock at 60 %: from 12 o'clock clockwise past 6, not at 10.
    EXPECT_TRUE(v.Greenish(1036 + 15, 352));       // 3 o'clock
    EXPECT_TRUE(v.Greenish(1036 - 6, 352 + 18));   // about 7 o'clock
    EXPECT_FALSE(v.Greenish(1036 - 15, 352 - 9));  // 10 o'clock
    // Baskets tinted blue, red and green from the same art.
    EXPECT_TRUE(v.Bluish(376, 680));
    EXPECT_TRUE(v.Reddish(552, 680));
    EXPECT_TRUE(v.Greenish(904, 680));
    // The moving point is at (0, 1) at 1.2 s, its trail orange just behind it.
    EXPECT_TRUE(f.Near(640, 320, Color::White(), 20));
    const Rgba8 trail = f.At(706, 364);
    EXPECT_GT(trail.r, 200);
    EXPECT_LT(trail.b, 120);
    // One second in, the trigger switched the mouth.
    auto* bibo = v.runtime.GetEngine().Find("bibo");
    ASSERT_NE(bibo, nullptr);
    EXPECT_TRUE(bibo->GetOrThrow<Animator>().IsInState("feliz"));
    EXPECT_NE(bibo->FindOrThrow("boca").GetOrThrow<SpriteDisplay>().sprite.file.find("feliz"),
              std::string::npos);
}

TEST(Vitrine, WidePhoneKeepsTheCornersAnchored) {
    Vitrine v(2340, 1080);  // 1.35 pixels per canvas unit
    const FrameImage& f = v.frame;
    ASSERT_EQ(f.width, 2340);
    EXPECT_TRUE(f.Near(24 * 1.35 + 10, 150, Color::White(), 12)) << "panel at the left edge";
    const Rgba8 counter = f.At(2094, 81);  // coin counter, right edge, between icon and digits
    EXPECT_LT(counter.r, 110);
    EXPECT_LT(counter.b, 110);
    EXPECT_TRUE(v.Greenish(1978, 988)) << "button in the bottom-right corner";
    EXPECT_FALSE(v.Greenish(1978 - 400, 988 - 400));
    // The world keeps its scale (10 units tall): the clock sits 4.95 units right of the centre.
    EXPECT_TRUE(v.Greenish(1170 + int(4.95f * 108) + 20, 540 - int(0.6f * 108)));
}
