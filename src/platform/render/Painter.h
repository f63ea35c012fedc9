#pragma once
/// The drawing primitives every drawable uses, in pixels of the frame (origin top-left, y down,
/// angles clockwise in degrees). It draws through SDL's renderer; the software renderer gives
/// the same pixels headless and in a window. Shapes are anti-aliased where they are round
/// (circles and rounded corners come from rasterised discs).
/// On the software renderer, given a PixelCache, every sprite, text and flat fill ends as a 1:1
/// copy or an opaque fill: what SDL would scale, turn, mirror or tint on the CPU at each draw
/// (allocating as it goes) is prepared by our own loops and reused while it does not change;
/// given the frame's pixels, translucent fills are blended straight into them.
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/Sprite.h"
#include "platform/render/TextStyle.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Rect;

namespace platform {

class TextureCache;
class TextCache;
class PixelCache;
struct Texture;
struct TexelMap;
struct PixelBlock;

/// A rectangle on the frame given by its centre, size and a clockwise turn about its centre;
/// a flip mirrors the content inside it.
struct Quad {
    Vec2 centre;
    Vec2 size;
    float angleCw = 0;
    bool flipX = false, flipY = false;
    Rect Bounds() const { return {centre.x - size.x / 2, centre.y - size.y / 2, size.x, size.y}; }
};

struct Vertex {
    Vec2 position;  // pixels
    Color color;
    Vec2 uv;  // 0..1 over the texture, for textured triangles
};

/// A text to draw: the markup text and its look, sizes already in pixels.
struct TextRequest {
    std::string_view text;
    float pixelSize = 24;
    Color color = Color::Black();
    TextAlign align = TextAlign::UpperLeft;
    bool wrap = true;
    bool bold = false;
    bool richText = true;
    float lineSpacing = 1;
    TextOutline outline;  // width in pixels
    TextShadow shadow;    // offset in pixels, y up
};

/// What a fill samples: a sprite, a plain white disc (tinted), or nothing (a flat colour).
struct FillSource {
    const Sprite* sprite = nullptr;
    bool disc = false;
};

/// What the painter may use on the software renderer: a cache of prepared copies, and the
/// frame's own pixels (32-bit ARGB) when it may write to them directly.
struct SoftwareFrame {
    PixelCache* copies = nullptr;
    SDL_Surface* pixels = nullptr;
    /// The first frame a display draws: its large turned or scaled copies are kept in the
    /// start-up cache, so that the next start copies them instead of making them.
    bool first = false;
};

class Painter {
  public:
    Painter(SDL_Renderer* renderer, TextureCache& textures, TextCache& texts, Vec2 size,
            SoftwareFrame software = {});

    Vec2 Size() const { return size_; }

    /// Starts a frame on `color`. On the software renderer the clear waits for the first thing
    /// drawn, and is left out when that is opaque art covering the whole frame.
    void Clear(Color color);
    /// Ends the frame (a clear still waiting is made).
    void Finish();
    /// The part `source` (fractions of the sprite, top-left origin) of `sprite` into `quad`.
    void DrawSprite(const Sprite& sprite, const Quad& quad, Color tint, Rect source = {0, 0, 1, 1});
    void FillQuad(const Quad& quad, Color color);
    /// A rectangle with round corners of `radius` pixels (clamped to half the short side).
    void FillRoundedQuad(const Quad& quad, float radius, Color color);
    void FillCircle(Vec2 centre, float radius, Color color);
    /// A fan from `points[0]` over the rest, sampling `source` at each point's uv.
    void FillFan(const std::vector<Vertex>& points, FillSource source);
    /// Indexed triangles, untextured or sampling `source`.
    void DrawTriangles(const std::vector<Vertex>& vertices, const std::vector<int>& indices,
                       FillSource source = {});
    /// A text laid out inside `box` (its size; unbounded width when `wrap` is off).
    void DrawText(const TextRequest& text, const Quad& box);
    /// Width and height the text takes at that size (for sizing to content).
    Vec2 MeasureText(const TextRequest& text, float wrapWidth);

    /// Counts of what the last frame drew, for benchmarks and sanity checks.
    struct Stats {
        int sprites = 0, texts = 0, shapes = 0, triangles = 0;
        /// The smallest text drawn (its pixel size and words), 0 when none: readability checks.
        float smallestTextPixels = 0;
        std::string smallestText;
    };
    Stats& FrameStats() { return stats_; }

  private:
    struct TextureRef;
    bool Bind(FillSource source, Vec2 pixelSize, TextureRef& out);
    /// `part` of the texture's image (image pixels) drawn into `quad`, tinted.
    void DrawTexture(const Texture& texture, Rect part, const Quad& quad, Color tint);
    /// A prepared copy of the texture's `source` pixels (ink pixels) mapped into `quad`.
    void DrawResampled(const Texture& texture, const Rect& source, const Quad& quad, Color tint);
    /// Resample as ResampleOnto into `frame`, through the start-up cache (see SoftwareFrame).
    void ResampleThroughCache(const Texture& t, const SDL_Rect& src, const TexelMap& map,
                              uint32_t tint, const PixelBlock& frame);
    /// A rounded rectangle written straight into the frame's pixels.
    void FillRoundedPixels(const Quad& quad, float radius, Color color);
    /// An axis-aligned rectangle with whole-pixel edges.
    void FillPixels(float x0, float y0, float x1, float y1, Color color);
    /// Makes the frame's clear, if it still waits.
    void Settle();

    SDL_Renderer* renderer_;
    TextureCache& textures_;
    TextCache& texts_;
    Vec2 size_;
    PixelCache* pixels_;  // software renderer only
    SDL_Surface* frame_;  // the frame's pixels, when they may be written directly
    bool firstFrame_;
    Stats stats_;
    Color clear_ = Color::Black();
    bool clearPending_ = false;
};

}  // namespace platform
