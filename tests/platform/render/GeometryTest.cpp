#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>

#include "platform/render/Affine.h"
#include "platform/render/RadialFill.h"
#include "platform/render/Sprite.h"
#include "platform/render/TextureCache.h"
#include "platform/render/UiRect.h"

using namespace platform;

namespace {

float Area(const std::vector<Vec2>& p) {
    float a = 0;
    for (size_t i = 0; i < p.size(); ++i) {
        const Vec2 u = p[i], v = p[(i + 1) % p.size()];
        a += u.x * v.y - v.x * u.y;
    }
    return std::fabs(a) / 2;
}

bool Same(Rect a, Rect b) {
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

}  // namespace

TEST(RadialFill, TheHandTurnsByTheFractionOfATurn) {
    // Whole eighths from a side's midpoint cover that share of the square exactly.
    for (float f : {0.125f, 0.25f, 0.5f, 0.625f, 0.875f, 1.0f})
        for (float start : {0.f, 90.f, 180.f, 270.f})
            for (bool cw : {true, false})
                EXPECT_NEAR(Area(RadialFillPolygon(f, start, cw)), f, 1e-4)
                    << f << " from " << start << (cw ? " cw" : " ccw");
    // In between, the last point lies on the hand's direction (clockwise from up, y down).
    for (float f : {0.1f, 0.3f, 0.77f}) {
        const Vec2 end = RadialFillPolygon(f, 0, true).back();
        const float degrees = std::atan2(end.x - 0.5f, 0.5f - end.y) / kDegToRad;
        EXPECT_NEAR(std::fmod(degrees + 360, 360), 360 * f, 1e-2) << f;
    }
    EXPECT_TRUE(RadialFillPolygon(0, 0, true).empty());
    EXPECT_TRUE(RadialFillPolygon(-1, 0, true).empty());
    EXPECT_NEAR(Area(RadialFillPolygon(2, 0, true)), 1, 1e-4) << "clamped to a whole turn";
}

TEST(RadialFill, HalfFromTwelveClockwiseIsTheRightHalf) {
    for (Vec2 p : RadialFillPolygon(0.5f, 0, true)) EXPECT_GE(p.x, 0.5f - 1e-5f);
    for (Vec2 p : RadialFillPolygon(0.5f, 0, false)) EXPECT_LE(p.x, 0.5f + 1e-5f);
}

TEST(Sprite, SizeComesFromTheSvgDocument) {
    struct Case {
        const char* svg;
        Vec2 size;
    };
    const Case cases[] = {
        {"<svg width='240' height='400' viewBox='0 0 24 40'>", {240, 400}},
        {"<svg xmlns='x' fill='none' viewBox='0 0 32 32'>", {32, 32}},
        {"<svg viewBox=\"0,0,200,100\" width=\"50\">", {50, 25}},
        {"<svg width='100%' height='100%' viewBox='0 0 10 20'>", {10, 20}},
        {"<svg stroke-width='3' viewBox='0 0 8 4'>", {8, 4}},
        {"<svg width='12px' height='6px'>", {12, 6}},
        {"not svg", {0, 0}},
    };
    for (const Case& c : cases) EXPECT_EQ(SvgDocumentSize(c.svg), c.size) << c.svg;
}

TEST(Sprite, WorldSizeFromPixelsPerUnitOrAGivenSide) {
    const std::string pasta = ::testing::TempDir() + "sprite_" + std::to_string(::getpid());
    std::filesystem::create_directories(pasta);
    const std::string path = pasta + "/sprite_size.svg";
    FILE* f = fopen(path.c_str(), "w");
    fputs("<svg xmlns='http://www.w3.org/2000/svg' width='200' height='100'></svg>", f);
    fclose(f);
    EXPECT_EQ(Sprite(path).WorldSize(), (Vec2{2, 1}));
    EXPECT_EQ(Sprite(path, 50).WorldSize(), (Vec2{4, 2}));
    EXPECT_EQ(Sprite::WithHeight(path, 3).WorldSize(), (Vec2{6, 3}));
    EXPECT_EQ(Sprite::WithWidth(path, 3).WorldSize(), (Vec2{3, 1.5f}));
    EXPECT_EQ(Sprite(path).Name(), "sprite_size");
    EXPECT_EQ(Sprite(path + ".nao-existe").WorldSize(), (Vec2{0, 0}));
}

TEST(TextureCache, LadderRoundsUpAQuarterOctaveAtATime) {
    EXPECT_EQ(TextureCache::LadderSize(TextureCache::LadderStep(64)), 64);
    EXPECT_EQ(TextureCache::LadderSize(TextureCache::LadderStep(65)), 77);  // 64 * 2^(1/4)
    for (float px : {9.f, 100.f, 333.f, 1000.f}) {
        const float s = TextureCache::LadderSize(TextureCache::LadderStep(px));
        EXPECT_GE(s, px);
        EXPECT_LT(s, px * 1.19f + 1);
    }
    EXPECT_EQ(TextureCache::LadderSize(TextureCache::LadderStep(100000)), 4096) << "capped";
}

TEST(Affine, InverseUndoesTurnScaleAndMove) {
    const Affine m = Affine::Translate({10, -4}) * Affine::Rotate(30) * Affine::Scale({2, -3});
    const Vec2 p{1.5f, -7};
    const Vec2 back = m.Inverse().Apply(m.Apply(p));
    EXPECT_NEAR(back.x, p.x, 1e-4);
    EXPECT_NEAR(back.y, p.y, 1e-4);
    EXPECT_NEAR(m.RotationDegrees(), 30, 1e-4);
    EXPECT_NEAR(m.ScaleFactors().x, 2, 1e-4);
    EXPECT_NEAR(m.ScaleFactors().y, -3, 1e-4);
}

TEST(UiRect, AnchorsPivotAndSizeMakeTheRectangle) {
    UiRect r;  // detached: anchored position 0
    const Rect parent{0, 0, 1000, 500};
    r.Set({1, 1}, {1, 1}, {1, 1}, {100, 50});
    EXPECT_TRUE(Same(r.LocalRect(parent), {900, 450, 100, 50}));
    r.Set({0, 0}, {1, 0}, {0.5f, 0}, {-40, 30});  // a bottom band inset 20 each side
    EXPECT_TRUE(Same(r.LocalRect(parent), {20, 0, 960, 30}));
    r.Stretch();
    EXPECT_TRUE(Same(r.LocalRect(parent), parent));
}
