#include <gtest/gtest.h>

#include "TrailFixture.h"
#include "platform/render/Display.h"

namespace stage_test {
namespace {

/// The scribble drawn on a headless 1000x500 screen, same view as the other trail tests.
struct TrailDrawingTest : TrailTest {
    std::unique_ptr<Display> display;

    void SetUp() override {
        TrailTest::SetUp();
        DisplayOptions o;
        o.width = 1000;
        o.height = 500;
        o.headless = true;
        display = Display::Create(o);
        display->Attach(engine);
        engine.CurrentScene().Objects().front()->Get<Camera>()->backgroundColor = Color::Black();
    }
    void TearDown() override {
        display.reset();
        TrailTest::TearDown();
    }
    /// A scribble without particles, so that only the ribbon is red.
    TrailMouse& SoFita() {
        TrailMouse& m = Rabisco();
        m.particle->rateOverTime = 0;
        return m;
    }
    bool Vermelho(Vec2 world) {
        const Vec2 w = Window(world);
        return display->Capture().Near(int(w.x), int(w.y), Color::Rgb(255, 0, 0), 40);
    }
};

TEST_F(TrailDrawingTest, ORastroApareceNoQuadroDoToqueQueOMoveu) {
    SoFita();
    Down({-4, 0});
    Frame();
    // One world unit a frame: a ribbon drawn a frame late would end a whole unit short.
    for (float x = -3; x <= 4; x += 1) {
        Move({x, 0});
        Frame();
        EXPECT_TRUE(Vermelho({x, 0})) << x;
    }
}

TEST_F(TrailDrawingTest, UmTracoNovoNaoLigaOFimDoAnteriorAoSeuComeco) {
    SoFita();
    Stroke({-6, 2}, {1, 0}, 3);  // ends at (-3, 2)
    Up(last);
    Frame();
    Stroke({3, -2}, {1, 0}, 2);  // within the trail's time of the first
    EXPECT_TRUE(Vermelho({4, -2}));
    EXPECT_FALSE(Vermelho({0, 0}));  // the middle of a bridge between the two
}

}  // namespace
}  // namespace stage_test
