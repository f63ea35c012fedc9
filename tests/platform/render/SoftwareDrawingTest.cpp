// What the software renderer's own drawing paths must keep: turned, tinted and faded sprites
// and translucent fills look as they did when SDL drew them, art drawn at a steady size is
// rasterised at exactly that size, and a sprite that turns every frame allocates nothing new.
#include <SDL.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <set>
#include <utility>
#include <vector>

#include "RenderFixture.h"
#include "platform/core/DiskCache.h"
#include "platform/render/Display.h"
#include "platform/render/PixelCache.h"
#include "platform/render/ShapeDisplay.h"
#include "platform/render/SpriteDisplay.h"
#include "platform/render/TextureCache.h"

using namespace render_test;

namespace {

SpriteDisplay& AddSprite(Engine& e, const std::string& file, float width, float degrees) {
    auto& o = e.Create("sprite");
    o.localEuler.z = degrees;
    auto& s = o.Add<SpriteDisplay>();
    s.sprite = Sprite::WithWidth(file, width);
    return s;
}

// A bare software renderer on a small surface, for the caches alone.
struct SoftwareTarget {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    ~SoftwareTarget() {
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
};

}  // namespace

TEST_F(RenderTest, TurnedSpritesCoverTheirTurnedRectangleFirstAndOnceSteady) {
    for (float degrees : {30.f, 90.f, 135.f, -60.f}) {
        auto& s = AddSprite(engine, Svg("meio.svg"), 4, degrees);  // 4 x 2: red left, blue right
        const float r = degrees * kDegToRad;
        const Vec2 along{std::cos(r), std::sin(r)}, across{-along.y, along.x};
        for (int frame = 0; frame <= TextureCache::kSteadyFrames; ++frame) {
            const FrameImage f = Frame();
            if (frame != 0 && frame != TextureCache::kSteadyFrames) continue;
            auto at = [&](Vec2 w) { return Px(w.x, w.y); };
            auto [bx, by] = at(along * 1.2f);
            auto [rx, ry] = at(along * -1.2f);
            auto [ox, oy] = at(across * 1.4f);
            auto [ex, ey] = at(along * 2.3f);
            EXPECT_TRUE(f.Near(bx, by, kBlue)) << degrees << " frame " << frame;
            EXPECT_TRUE(f.Near(rx, ry, kRed)) << degrees << " frame " << frame;
            EXPECT_TRUE(f.Near(ox, oy, kBackground)) << degrees << " beside, frame " << frame;
            EXPECT_TRUE(f.Near(ex, ey, kBackground)) << degrees << " beyond, frame " << frame;
        }
        engine.Destroy(s.Obj());
        engine.Frame(0.02);
    }
}

TEST_F(RenderTest, TintAndFadeApplyAlikeToTurnedAndMirroredSprites) {
    auto& turned = AddSprite(engine, Svg("branco.svg"), 2, 45);
    turned.Obj().localPosition = {-3, 0};
    turned.color = {0, 160 / 255.f, 0, 0.5f};
    auto& mirrored = AddSprite(engine, Svg("branco.svg"), 2, 0);
    mirrored.Obj().localPosition = {3, 0};
    mirrored.flipX = true;
    mirrored.color = {0, 160 / 255.f, 0, 0.5f};
    const Color want = Color::Lerp(kBackground, kGreen, 0.5f);
    for (int frame = 0; frame <= TextureCache::kSteadyFrames; ++frame) {
        const FrameImage f = Frame();
        auto [tx, ty] = Px(-3, 0);
        auto [mx, my] = Px(3, 0);
        EXPECT_TRUE(f.Near(tx, ty, want, 3)) << frame;
        EXPECT_TRUE(f.Near(mx, my, want, 3)) << frame;
    }
}

TEST_F(RenderTest, TranslucentFillsBlendAndOpaqueFillsCover) {
    struct Case {
        Color color;
        Color want;
    };
    const Case cases[] = {{kRed, kRed},
                          {{1, 0, 0, 0.5f}, Color::Lerp(kBackground, kRed, 0.5f)},
                          {{1, 0, 0, 0.001f}, kBackground}};
    for (const Case& c : cases) {
        auto& o = engine.Create("painel");
        auto& shape = o.Add<ShapeDisplay>();
        shape.shape = ShapeKind::Rectangle;
        shape.size = {200, 100};  // far larger than the view
        shape.color = c.color;
        const FrameImage f = Frame();
        for (auto [x, y] : {std::pair{0, 0}, std::pair{640, 400}, std::pair{1279, 799}})
            EXPECT_TRUE(f.Near(x, y, c.want, 3)) << c.color.a << " at " << x << "," << y;
        engine.Destroy(o);
        engine.Frame(0.02);
    }
}

TEST_F(RenderTest, SteadyArtIsRasterisedAtItsDrawnSizeAndCutToItsInk) {
    Write("ponto.svg",
          "<svg xmlns='http://www.w3.org/2000/svg' width='100' height='100'>"
          "<rect x='40' y='30' width='20' height='40' fill='#ff0000'/></svg>");
    SoftwareTarget target;
    TextureCache cache(target.renderer);
    Texture t;
    for (int frame = 0; frame <= TextureCache::kSteadyFrames; ++frame) {
        t = cache.Svg(Svg("ponto.svg"), {37.3f, 37.3f});
        if (frame == 0) {
            EXPECT_NEAR(t.width, TextureCache::LadderSize(TextureCache::LadderStep(37.3f)), 1);
        }
        cache.EndFrame();
    }
    EXPECT_EQ(t.width, 37);
    EXPECT_EQ(t.height, 37);
    // 40..60 and 30..70 of 100, at 0.37 per unit, and one clear pixel around.
    EXPECT_NEAR(t.inkX, 14, 1);
    EXPECT_NEAR(t.inkWidth, 10, 1);
    EXPECT_NEAR(t.inkY, 10, 1);
    EXPECT_NEAR(t.inkHeight, 17, 1);
    ASSERT_NE(t.pixels, nullptr) << "the software renderer keeps the pixels";
    EXPECT_FALSE(t.opaque);
    const Texture whole = cache.Svg(Svg("ponto.svg"), {37.3f, 37.3f}, true);
    EXPECT_EQ(whole.inkWidth, whole.width) << "textured triangles get the whole image";

    // A size that changes every frame stays on the ladder.
    Texture pulsing;
    for (int frame = 0; frame <= 2 * TextureCache::kSteadyFrames; ++frame) {
        pulsing = cache.Svg(Svg("ponto.svg"), {frame % 2 ? 50.f : 52.f, 50.f});
        cache.EndFrame();
    }
    // (SDL_image may round the raster up by a pixel.)
    EXPECT_NEAR(pulsing.width, TextureCache::LadderSize(TextureCache::LadderStep(52)), 1);
}

TEST(PixelCache, ACopyIsMadeOnceWhileAskedForAndItsTextureIsReusedAfter) {
    SoftwareTarget target;
    PixelCache cache(target.renderer);
    int made = 0;
    auto fill = [&](const PixelBlock& b) {
        ++made;
        FillBlock(b, 0xff00ff00u);
    };
    const PixelCache::Key still{7, {1, 2, 3}};
    for (int frame = 0; frame < 5; ++frame) {
        EXPECT_NE(cache.Get(still, 30, 20, fill).handle, nullptr);
        EXPECT_NE(cache.Get(still, 30, 20, fill).handle, nullptr);
        cache.EndFrame();
    }
    EXPECT_EQ(made, 1) << "the same copy frame after frame";
    // A sprite turning every frame: a new key each time, and the textures of copies no longer
    // drawn come back (two in turn: the last frame's copy is still in use while a new one is
    // made).
    std::set<SDL_Texture*> textures;
    for (int frame = 0; frame < 300; ++frame) {
        textures.insert(cache.Get({7, {2, frame}}, 30 - frame % 3, 20, fill).handle);
        cache.EndFrame();
    }
    EXPECT_LE(textures.size(), 2u);
    EXPECT_LE(cache.Count() + cache.Pooled(), 2u);
}

TEST(Texture, TheSoftwareRendererDrawsTheVeryPixelsKeptForThePixelLoops) {
    // Art comes as RGBA and text as ARGB; other layouts of the channels are converted first.
    for (Uint32 format : {SDL_PIXELFORMAT_ABGR8888, SDL_PIXELFORMAT_ARGB8888,
                          SDL_PIXELFORMAT_RGBA8888, SDL_PIXELFORMAT_BGRA8888}) {
        SCOPED_TRACE(SDL_GetPixelFormatName(format));
        // A 6x5 image with a 2x2 red block at (3, 1): its ink is the block and one clear pixel
        // around it.
        SDL_Surface* image = SDL_CreateRGBSurfaceWithFormat(0, 6, 5, 32, format);
        ASSERT_NE(image, nullptr);
        SDL_FillRect(image, nullptr, 0);
        const SDL_Rect block{3, 1, 2, 2};
        SDL_FillRect(image, &block, SDL_MapRGBA(image->format, 255, 0, 0, 255));
        SoftwareTarget target;
        Texture t = Upload(target.renderer, image, false);
        SDL_FreeSurface(image);
        ASSERT_NE(t.handle, nullptr);
        ASSERT_NE(t.pixels, nullptr);
        EXPECT_EQ((std::array{t.inkX, t.inkY, t.inkWidth, t.inkHeight}), (std::array{2, 0, 4, 4}));
        auto texel = [&](int x, int y) -> uint32_t& {
            return static_cast<uint32_t*>(t.pixels->pixels)[y * (t.pixels->pitch / 4) + x];
        };
        EXPECT_EQ(texel(1, 1), 0xffff0000u);
        EXPECT_EQ(texel(0, 0) >> 24, 0u);

        // One copy of the pixels: what the pixel loops would read is what SDL copies.
        texel(1, 1) = 0xff0000ffu;
        SDL_SetRenderDrawColor(target.renderer, 0, 0, 0, 255);
        SDL_RenderClear(target.renderer);
        const SDL_Rect to{10, 20, t.inkWidth, t.inkHeight};
        SDL_RenderCopy(target.renderer, t.handle, nullptr, &to);
        SDL_RenderFlush(target.renderer);
        const auto* frame = static_cast<const uint32_t*>(target.surface->pixels);
        const int pitch = target.surface->pitch / 4;
        EXPECT_EQ(frame[21 * pitch + 11] & 0xffffffu, 0x0000ffu);
        EXPECT_EQ(frame[21 * pitch + 12] & 0xffffffu, 0xff0000u);
        Release(t);
        EXPECT_EQ(t.handle, nullptr);
    }
}

TEST(PixelCache, ACopyNotCachedIsDrawnStraightUnlessItIsAskedForAgainNextFrame) {
    SoftwareTarget target;
    PixelCache cache(target.renderer);
    // Turning every frame: a new key each frame, never worth a copy.
    for (int frame = 0; frame < 3; ++frame) {
        EXPECT_TRUE(cache.DrawStraight({5, {frame}}));
        cache.EndFrame();
    }
    // Come to rest: drawn straight once, then asked for again, so made and kept.
    const PixelCache::Key still{5, {99}};
    EXPECT_TRUE(cache.DrawStraight(still));
    cache.EndFrame();
    EXPECT_FALSE(cache.DrawStraight(still));
    cache.Get(still, 8, 8, [](const PixelBlock& b) { FillBlock(b, 0xff00ff00u); });
    cache.EndFrame();
    EXPECT_FALSE(cache.DrawStraight(still)) << "cached";
}

// Random pixels through SDL's own blended copy: what the pixel loops blend straight into the
// frame must be the very pixels SDL would have made of a copy.
TEST(PixelOps, BlendingStraightIntoTheFrameGivesSdlsOwnPixels) {
    SoftwareTarget target;
    const int w = target.surface->w, h = target.surface->h;
    uint32_t seed = 12345;
    auto next = [&] { return seed = seed * 1664525u + 1013904223u; };
    std::vector<uint32_t> source(size_t(w * h)), under(size_t(w * h));
    for (size_t i = 0; i < source.size(); ++i) {
        source[i] = next();
        if (i % 5 == 0) source[i] |= 0xff000000u;  // opaque
        if (i % 7 == 0) source[i] &= 0x00ffffffu;  // clear
        under[i] = next() | (i % 2 ? 0xff000000u : 0);
    }
    auto* frame = static_cast<uint32_t*>(target.surface->pixels);
    const int pitch = target.surface->pitch / 4;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) frame[y * pitch + x] = under[size_t(y * w + x)];
    SDL_Texture* t = SDL_CreateTexture(target.renderer, SDL_PIXELFORMAT_ARGB8888,
                                       SDL_TEXTUREACCESS_STREAMING, w, h);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_UpdateTexture(t, nullptr, source.data(), w * 4);
    SDL_RenderCopy(target.renderer, t, nullptr, nullptr);
    SDL_RenderFlush(target.renderer);
    int different = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const size_t i = size_t(y * w + x);
            different += BlendPixel(source[i], under[i]) != frame[y * pitch + x];
        }
    EXPECT_EQ(different, 0);
    SDL_DestroyTexture(t);

    // A turned, tinted resample blended straight is the resampled copy blended after.
    std::vector<uint32_t> art(size_t(20 * 12));
    for (auto& p : art) p = next() | (next() % 3 ? 0xff000000u : 0);
    const PixelView view{art.data(), 20, 12, 20};
    TexelMap map;
    map.u0 = ToFixed(3.3), map.v0 = ToFixed(-1.7);
    map.dux = ToFixed(0.83), map.duy = ToFixed(0.41), map.dvx = ToFixed(-0.41);
    map.dvy = ToFixed(0.83);
    const PixelTint tint = PixelTint::Of(250, 200, 100, 180);
    std::vector<uint32_t> copy(size_t(w * h)), straight = under;
    Resample(view, {copy.data(), w, h, w}, map, tint);
    ResampleOnto(view, {straight.data(), w, h, w}, map, tint);
    for (size_t i = 0; i < copy.size(); ++i)
        ASSERT_EQ(straight[i], BlendPixel(copy[i], under[i])) << "pixel " << i;
}

TEST(Display, ACpuOpenGlDriverIsToldFromAGpuOne) {
    for (const char* cpu : {"llvmpipe (LLVM 15.0.6, 256 bits)", "softpipe", "Software Rasterizer",
                            "Mesa OffScreen swrast", "Google SwiftShader",
                            "Microsoft Basic Render Driver", "GDI Generic"})
        EXPECT_TRUE(IsCpuGlDriver(cpu)) << cpu;
    for (const char* gpu :
         {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", "AMD Radeon RX 6600 (radeonsi)",
          "NVIDIA GeForce GTX 1060/PCIe/SSE2", "Mali-G78", "Adreno (TM) 640", ""})
        EXPECT_FALSE(IsCpuGlDriver(gpu)) << gpu;
}

TEST_F(RenderTest, OpaqueArtOverTheWholeFrameLeavesNoClearAndAGapStillShowsIt) {
    // The clear is left out under an opaque background: what is seen must not change.
    camera->backgroundColor = {1, 0, 0, 1};
    auto& fundo = AddSprite(engine, Svg("branco.svg"), 20, 0);  // larger than the view
    for (int i = 0; i < 12; ++i) engine.Frame(0.02);            // steady: copied 1:1
    const FrameImage covered = Frame();
    for (auto [x, y] : {std::pair{0, 0}, {1279, 799}, {640, 400}})
        EXPECT_EQ(covered.At(x, y).g, 255) << x << "," << y;
    fundo.Obj().localPosition = {60, 0, 0};  // moved off: the clear colour shows
    const FrameImage gap = Frame();
    EXPECT_EQ(gap.At(0, 0).r, 255);
}

TEST_F(RenderTest, ArtReadBackFromTheDiskCacheDrawsTheSamePixels) {
    const auto cache = std::filesystem::path(dir) / "cache";
    DiskCache::SetDirectory(cache);
    // Large and turned: on the first frame, a copy kept in the cache too.
    AddSprite(engine, Svg("meio.svg"), 8, 20);
    AddSprite(engine, Svg("vermelho.svg"), 1, 0).Obj().localPosition = {2, 1, 0};
    const FrameImage madeFirst = Frame();
    for (int i = 0; i < 12; ++i) engine.Frame(0.02);
    const FrameImage made = Frame();
    ASSERT_FALSE(std::filesystem::is_empty(cache));
    display.reset();  // a new display: nothing rasterised yet
    DisplayOptions o;
    o.headless = true;
    display = Display::Create(o);
    display->Attach(engine);
    const FrameImage readFirst = Frame();
    for (int i = 0; i < 12; ++i) engine.Frame(0.02);
    const FrameImage read = Frame();
    DiskCache::SetDirectory({});
    EXPECT_TRUE(madeFirst.pixels == readFirst.pixels);
    EXPECT_TRUE(made.pixels == read.pixels);
}
