#include "RenderFixture.h"
#include "platform/anim/AnimatableTarget.h"
#include "platform/core/Log.h"
#include "platform/render/SectorDisplay.h"
#include "platform/render/ShapeDisplay.h"
#include "platform/render/SortingLayers.h"
#include "platform/render/SpriteDisplay.h"
#include "platform/render/TrailDrawer.h"
#include "platform/render/WorldText.h"

using namespace render_test;

namespace {

SpriteDisplay& AddSprite(Engine& e, const std::string& file, Vec3 at, float size,
                         const std::string& name = "sprite") {
    auto& o = e.Create(name);
    o.localPosition = at;
    auto& s = o.Add<SpriteDisplay>();
    s.sprite = Sprite(file);
    s.sprite.worldSize = {size, 0};
    return s;
}

}  // namespace

TEST_F(RenderTest, SpriteCoversItsWorldRectangleAroundThePivot) {
    auto& s = AddSprite(engine, Svg("vermelho.svg"), {1, 1}, 2);
    s.sprite.pivot = {0, 0};  // bottom-left corner at (1, 1): covers (1..3, 1..3)
    const FrameImage f = Frame();
    auto [x0, y0] = Px(1, 1);
    auto [x1, y1] = Px(3, 3);
    EXPECT_TRUE(f.Near(x0 + 3, y0 - 3, kRed));
    EXPECT_TRUE(f.Near(x1 - 3, y1 + 3, kRed));
    EXPECT_TRUE(f.Near(x0 - 3, y0 - 3, kBackground)) << "left of the sprite";
    EXPECT_TRUE(f.Near(x0 + 3, y0 + 3, kBackground)) << "below the sprite";
    EXPECT_TRUE(f.Near(x1 + 3, y1 + 3, kBackground)) << "right of the sprite";
    EXPECT_TRUE(f.Near(5, 5, kBackground)) << "the camera's background colour";
}

TEST_F(RenderTest, TintMultipliesAndAlphaBlendsOverTheBackground) {
    auto& white = AddSprite(engine, Svg("branco.svg"), {-2, 0}, 1);
    white.color = Color::Rgb(0, 160, 0);
    auto& faded = AddSprite(engine, Svg("vermelho.svg"), {2, 0}, 1);
    faded.color = {1, 1, 1, 0.5f};
    const FrameImage f = Frame();
    auto [gx, gy] = Px(-2, 0);
    EXPECT_TRUE(f.Near(gx, gy, kGreen));
    auto [rx, ry] = Px(2, 0);
    EXPECT_TRUE(f.Near(rx, ry, Color::Lerp(kBackground, kRed, 0.5f), 3));
}

TEST_F(RenderTest, FlipAndNegativeScaleMirrorTheArtAboutThePivot) {
    struct Case {
        bool flipX;
        float scaleX;
        bool mirrored;
    };
    for (Case c : {Case{false, 1, false}, Case{true, 1, true}, Case{false, -1, true},
                   Case{true, -1, false}}) {
        auto& s = AddSprite(engine, Svg("meio.svg"), {0, 0}, 4);  // 4 x 2 units
        s.flipX = c.flipX;
        s.Obj().localScale.x = c.scaleX;
        const FrameImage f = Frame();
        auto [lx, ly] = Px(-1, 0);
        auto [rx, ry] = Px(1, 0);
        EXPECT_TRUE(f.Near(lx, ly, c.mirrored ? kBlue : kRed)) << c.flipX << " " << c.scaleX;
        EXPECT_TRUE(f.Near(rx, ry, c.mirrored ? kRed : kBlue)) << c.flipX << " " << c.scaleX;
        engine.Destroy(s.Obj());
        engine.Frame(0.02);
    }
    // A flip with an off-centre pivot swings the art to the other side of the object.
    auto& s = AddSprite(engine, Svg("vermelho.svg"), {0, 0}, 1);
    s.sprite.pivot = {0, 0.5f};
    s.flipX = true;
    const FrameImage f = Frame();
    auto [x, y] = Px(-0.5f, 0);
    EXPECT_TRUE(f.Near(x, y, kRed));
    auto [x2, y2] = Px(0.5f, 0);
    EXPECT_TRUE(f.Near(x2, y2, kBackground));
}

TEST_F(RenderTest, LayerThenOrderDecideWhichSpriteIsInFront) {
    struct Case {
        std::string redLayer;
        int redOrder;
        std::string blueLayer;
        int blueOrder;
        Color front;
    };
    const Case cases[] = {
        {"Default", 1, "Default", 0, kRed},
        {"Default", 0, "Default", 1, kBlue},
        {"Personagens", 0, "Lixo", 50, kRed},  // a later layer beats any order
        {"Fundo", 9, "Default", -9, kBlue},
    };
    for (const Case& c : cases) {
        auto& red = AddSprite(engine, Svg("vermelho.svg"), {0, 0}, 2, "red");
        red.sortingLayerName = c.redLayer;
        red.sortingOrder = c.redOrder;
        auto& blue = AddSprite(engine, Svg("branco.svg"), {0.5f, 0}, 2, "blue");
        blue.color = kBlue;
        blue.sortingLayerName = c.blueLayer;
        blue.sortingOrder = c.blueOrder;
        const FrameImage f = Frame();
        auto [x, y] = Px(0.25f, 0);
        EXPECT_TRUE(f.Near(x, y, c.front))
            << c.redLayer << c.redOrder << c.blueLayer << c.blueOrder;
        engine.Destroy(red.Obj());
        engine.Destroy(blue.Obj());
        engine.Frame(0.02);
    }
}

TEST_F(RenderTest, UnknownLayerIsReportedOnceAndDrawsAsDefault) {
    Log::Capture log;
    auto& red = AddSprite(engine, Svg("vermelho.svg"), {0, 0}, 2);
    red.sortingLayerName = "Fundoo";
    red.sortingOrder = 1;
    auto& blue = AddSprite(engine, Svg("branco.svg"), {0, 0}, 2);
    blue.color = kBlue;  // Default, order 0: behind the misnamed one
    Frame();
    const FrameImage f = Frame();
    auto [x, y] = Px(0, 0);
    EXPECT_TRUE(f.Near(x, y, kRed));
    int reports = 0;
    for (auto& l : log.Lines()) reports += l.find("Fundoo") != std::string::npos;
    EXPECT_EQ(reports, 1);
    EXPECT_THROW(SortingLayers::SetNames({"Fundo", "Frente"}), std::invalid_argument);
}

TEST_F(RenderTest, HiddenOrInactiveDrawablesAreNotDrawn) {
    auto& s = AddSprite(engine, Svg("vermelho.svg"), {0, 0}, 2);
    s.SetEnabled(false);
    auto [x, y] = Px(0, 0);
    EXPECT_TRUE(Frame().Near(x, y, kBackground));
    s.SetEnabled(true);
    s.Obj().SetActive(false);
    EXPECT_TRUE(Frame().Near(x, y, kBackground));
    s.Obj().SetActive(true);
    EXPECT_TRUE(Frame().Near(x, y, kRed));
}

TEST_F(RenderTest, CameraPositionAndSizeMoveTheView) {
    AddSprite(engine, Svg("vermelho.svg"), {4, 0}, 1);
    camera->Obj().localPosition = {4, 0, -10};
    camera->orthographicSize = 2.5f;  // 160 px per unit
    const FrameImage f = Frame();
    EXPECT_TRUE(f.Near(640 + 70, 400, kRed));
    EXPECT_TRUE(f.Near(640 + 90, 400, kBackground));
}

TEST_F(RenderTest, SectorAtAngleZeroCoversTheRightHalfOfTheDisc) {
    struct Case {
        float angle;
        bool right, left, top;
    };
    // The sector starts at 12 o'clock and grows clockwise.
    const Case cases[] = {{-3.14f, false, false, false},
                          {0.f, true, false, true},
                          {3.14f, true, true, true},
                          {-1.57f, true, false, true}};
    auto& o = engine.Create("relogio");
    auto& sector = o.Add<SectorDisplay>();
    sector.radius = 2;
    sector.color = kRed;
    for (const Case& c : cases) {
        sector.SetFloat("_Angle", c.angle);
        const FrameImage f = Frame();
        auto at = [&](float wx, float wy, bool filled) {
            auto [x, y] = Px(wx, wy);
            EXPECT_TRUE(f.Near(x, y, filled ? kRed : kBackground))
                << "angle " << c.angle << " at " << wx << "," << wy;
        };
        at(1.2f, 0.3f, c.right);
        at(1.2f, -1.0f, c.right && c.angle > -1);  // lower right: after 3 o'clock
        at(-1.2f, -0.3f, c.left);
        at(-1.2f, 1.0f, c.left);
        at(0.3f, 1.5f, c.top);
        at(2.5f, 0, false);  // outside the disc
    }
    EXPECT_FLOAT_EQ(sector.GetFloat("_Angle"), -1.57f);
    sector.SetFloat("_Angle", 0);
    EXPECT_FLOAT_EQ(sector.Fraction(), 0.5f);
    EXPECT_THROW(sector.SetFloat("_Angulo", 1), std::invalid_argument);
}

TEST_F(RenderTest, TrailFollowsTheObjectAndFadesBehindIt) {
    auto& o = engine.Create("ponta");
    auto& trail = o.Add<TrailDrawer>();
    trail.time = 1.0f;
    trail.startWidth = trail.endWidth = 0.5f;
    trail.startColor = kRed;
    trail.endColor = {1, 0, 0, 0};
    for (int i = 0; i <= 20; ++i) {  // from x = -4 to x = 4 in 0.4 s
        o.localPosition = {-4 + 0.4f * i, 0};
        engine.Frame(0.02);
    }
    const FrameImage f = display->Capture();
    auto [hx, hy] = Px(3.8f, 0);
    auto [mx, my] = Px(0, 0);
    auto [tx, ty] = Px(-3.8f, 0);
    EXPECT_TRUE(f.Near(hx, hy, kRed, 20)) << "near the head the trail is solid";
    const Rgba8 mid = f.At(mx, my), tail = f.At(tx, ty);
    EXPECT_GT(mid.r, tail.r) << "older parts are fainter";
    EXPECT_GT(tail.r, kBackground.r * 255 + 10) << "still visible after 0.4 of its 1 s";
    EXPECT_TRUE(f.Near(mx, my - 40, kBackground)) << "half a unit away from the path";
    // After its time has passed without movement, only the head remains.
    for (int i = 0; i < 60; ++i) engine.Frame(0.02);
    EXPECT_TRUE(display->Capture().Near(mx, my, kBackground));
    EXPECT_LE(trail.PointCount(), 1);
}

TEST_F(RenderTest, ShapesAndWorldTextDrawAtTheirObjects) {
    auto& c = engine.Create("circulo");
    c.localPosition = {-3, 0};
    auto& circle = c.Add<ShapeDisplay>();
    circle.shape = ShapeKind::Circle;
    circle.size = {2, 2};
    circle.color = kBlue;
    auto& r = engine.Create("painel");
    r.localPosition = {3, 0};
    auto& rounded = r.Add<ShapeDisplay>();
    rounded.shape = ShapeKind::RoundedRectangle;
    rounded.size = {2, 2};
    rounded.cornerRadius = 0.5f;
    rounded.color = kGreen;
    auto& t = engine.Create("texto");
    t.localPosition = {0, 3};
    auto& text = t.Add<WorldText>();
    text.text = "MMMM";
    text.fontSize = 1;
    text.color = kWhite;
    const FrameImage f = Frame();
    auto [cx, cy] = Px(-3, 0);
    EXPECT_TRUE(f.Near(cx, cy, kBlue));
    EXPECT_TRUE(f.Near(cx + 72, cy - 72, kBackground)) << "a circle leaves the square's corner";
    auto [rx, ry] = Px(3, 0);
    EXPECT_TRUE(f.Near(rx, ry, kGreen));
    EXPECT_TRUE(f.Near(rx + 78, ry, kGreen)) << "straight edge";
    EXPECT_TRUE(f.Near(rx + 78, ry - 78, kBackground)) << "round corner";
    // The text block is centred on its object: some of its pixels are white around (0, 3).
    auto [tx, ty] = Px(0, 3);
    int white = 0;
    for (int y = ty - 40; y < ty + 40; ++y)
        for (int x = tx - 150; x < tx + 150; ++x) white += f.Near(x, y, kWhite, 30);
    EXPECT_GT(white, 500);
    EXPECT_TRUE(f.Near(tx - 250, ty, kBackground));
}

TEST_F(RenderTest, AnimatorsReachColourSpriteAndAngleThroughTheAnimatableTarget) {
    auto& o = engine.Create("relogio");
    auto& sector = o.Add<SectorDisplay>();
    auto* target = o.Get<AnimatableTarget>();
    ASSERT_NE(target, nullptr);
    EXPECT_TRUE(target->SetAnimatedFloat("_Angle", 0));
    EXPECT_FLOAT_EQ(sector.angle, 0);
    EXPECT_FALSE(target->SetAnimatedFloat("_Angulo", 1)) << "unknown properties are refused";
    EXPECT_TRUE(target->SetAnimatedColor(kRed));
    EXPECT_EQ(sector.color, kRed);
    auto& s = engine.Create("boca").Add<SpriteDisplay>();
    s.sprite = Sprite::WithHeight("svg/boca_neutra.svg", 1);
    ASSERT_TRUE(s.Obj().Get<AnimatableTarget>()->SetAnimatedSprite("svg/boca_feliz.svg"));
    EXPECT_EQ(s.sprite.file, "svg/boca_feliz.svg");
    EXPECT_EQ(s.sprite.worldSize, (Vec2{0, 1})) << "the size settings stay";
}
