#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/render/PixelOps.h"

using namespace platform;

namespace {

constexpr uint32_t kRed = 0xffff0000u, kBlue = 0xff0000ffu, kClear = 0;

struct Image {
    int width, height;
    std::vector<uint32_t> pixels;
    Image(int w, int h, uint32_t fill = kClear)
        : width(w), height(h), pixels(size_t(w * h), fill) {}
    uint32_t& At(int x, int y) { return pixels[size_t(y * width + x)]; }
    PixelView View() const { return {pixels.data(), width, height, width}; }
    PixelBlock Block() { return {pixels.data(), width, height, width}; }
};

// A map turning the output by `degrees` clockwise about the centres of both images.
TexelMap Turn(const Image& src, const Image& out, double degrees) {
    const double r = degrees * 3.14159265358979 / 180, c = std::cos(r), s = std::sin(r);
    const double dx = 0.5 - out.width / 2.0, dy = 0.5 - out.height / 2.0;
    TexelMap m;
    m.u0 = ToFixed(dx * c + dy * s + src.width / 2.0);
    m.v0 = ToFixed(-dx * s + dy * c + src.height / 2.0);
    m.dux = ToFixed(c);
    m.duy = ToFixed(s);
    m.dvx = ToFixed(-s);
    m.dvy = ToFixed(c);
    return m;
}

uint32_t Alpha(uint32_t p) {
    return p >> 24;
}

}  // namespace

TEST(PixelOps, ResampleWithoutTurnOrScaleCopiesEveryTexel) {
    Image src(5, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 5; ++x) src.At(x, y) = 0xff000000u | uint32_t(x * 40) << 8 | y * 60;
    Image out(5, 4, 0x12345678u);
    Resample(src.View(), out.Block(), Turn(src, out, 0), {});
    EXPECT_EQ(out.pixels, src.pixels);
}

TEST(PixelOps, AQuarterTurnClockwiseMovesTheTopRowToTheRightColumn) {
    Image src(4, 4, kBlue);
    for (int x = 0; x < 4; ++x) src.At(x, 0) = kRed;
    Image out(4, 4);
    Resample(src.View(), out.Block(), Turn(src, out, 90), {});
    for (int y = 0; y < 4; ++y) {
        EXPECT_EQ(out.At(3, y), kRed) << y;
        EXPECT_EQ(out.At(0, y), kBlue) << y;
    }
}

TEST(PixelOps, OutsideTheSourceIsClearAndTheEdgeFadesOverOneTexel) {
    Image src(4, 4, kRed);
    Image out(8, 8, 0xffffffffu);  // the source sits in the middle, two pixels of margin
    Resample(src.View(), out.Block(), Turn(src, out, 0), {});
    EXPECT_EQ(out.At(0, 0), kClear);
    EXPECT_EQ(out.At(7, 4), kClear);
    EXPECT_EQ(out.At(4, 4), kRed);
    // Pixel 1 and pixel 6 sit one texel outside; their neighbours inside are whole.
    EXPECT_EQ(Alpha(out.At(1, 4)), 0u);
    EXPECT_EQ(out.At(2, 4), kRed);
    // Half a texel to the side: half covered, still red.
    TexelMap half = Turn(src, out, 0);
    half.u0 += ToFixed(0.5);
    Resample(src.View(), out.Block(), half, {});
    EXPECT_NEAR(int(Alpha(out.At(1, 4))), 128, 2);
    EXPECT_EQ(out.At(1, 4) & 0xffffffu, 0xff0000u) << "the edge keeps its colour";
}

TEST(PixelOps, TintMultipliesEachChannelAndSkipsClearPixels) {
    Image src(2, 1);
    src.At(0, 0) = 0xffffffffu;
    Image out(2, 1, 0x12345678u);
    TintCopy(src.View(), out.Block(), PixelTint::Of(255, 128, 0, 128));
    EXPECT_EQ(out.At(0, 0), 0x80ff8000u);
    EXPECT_EQ(out.At(1, 0), kClear);
    Resample(src.View(), out.Block(), Turn(src, out, 0), PixelTint::Of(0, 255, 0, 255));
    EXPECT_EQ(out.At(0, 0), 0xff00ff00u);
}

TEST(PixelOps, InkIsTheBoxOfEveryVisiblePixelWithOneClearPixelAround) {
    struct Case {
        int x0, y0, x1, y1;  // visible pixels, inclusive
        InkBox want;
    };
    for (Case c : {Case{3, 2, 5, 4, {2, 1, 5, 5, false}},   // room for the margin
                   Case{0, 0, 1, 9, {0, 0, 3, 10, false}},  // touching edges: no margin there
                   Case{0, 0, 9, 9, {0, 0, 10, 10, true}}}) {
        Image img(10, 10);
        for (int y = c.y0; y <= c.y1; ++y)
            for (int x = c.x0; x <= c.x1; ++x) img.At(x, y) = kRed;
        const InkBox ink = FindInk(img.View());
        EXPECT_EQ(ink.x, c.want.x);
        EXPECT_EQ(ink.y, c.want.y);
        EXPECT_EQ(ink.width, c.want.width);
        EXPECT_EQ(ink.height, c.want.height);
        EXPECT_EQ(ink.opaque, c.want.opaque);
    }
    EXPECT_EQ(FindInk(Image(4, 4).View()).width, 0) << "nothing visible";
}

TEST(PixelOps, AFlatColourBlendsByItsAlphaOverEveryPixelOfTheBlock) {
    Image frame(7, 3, 0xff204060u);  // 7 wide: four at a time, and the three left over
    BlendFlat(frame.Block(), 0x80ffffffu);
    for (uint32_t p : frame.pixels) {
        EXPECT_EQ(Alpha(p), 255u);
        EXPECT_NEAR(int((p >> 16) & 255), (0x20 + 255) / 2, 1);
        EXPECT_NEAR(int(p & 255), (0x60 + 255) / 2, 1);
    }
    BlendFlat(frame.Block(), 0xff000000u);
    EXPECT_EQ(frame.At(6, 2), 0xff000000u) << "opaque covers";
    BlendFlat(frame.Block(), 0x00ffffffu);
    EXPECT_EQ(frame.At(0, 0), 0xff000000u) << "clear leaves it";
}
