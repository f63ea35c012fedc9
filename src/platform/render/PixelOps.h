#pragma once
/// Pixel loops on 32-bit ARGB buffers (straight, not premultiplied, alpha), for the drawing the
/// software renderer does slowly: turned, scaled and mirrored copies (bilinear), tinted copies
/// and flat fills. They write whole blocks that are then blended 1:1 onto the frame, or blend a
/// flat colour straight into it.
///  - Resample: each output pixel's centre is mapped to the source by `TexelMap`; texels outside
///    the source are transparent, so edges fade over one texel instead of stair-stepping.
///  - Tints multiply each channel by 0..256 (256 keeps it).
#include <cstdint>

#include "platform/core/Math.h"

namespace platform {

struct PixelView {
    const uint32_t* pixels = nullptr;
    int width = 0, height = 0;
    int pitch = 0;  // in pixels
    uint32_t At(int x, int y) const { return pixels[y * pitch + x]; }
};

struct PixelBlock {
    uint32_t* pixels = nullptr;
    int width = 0, height = 0;
    int pitch = 0;  // in pixels
};

struct PixelTint {
    uint32_t r = 256, g = 256, b = 256, a = 256;
    static PixelTint Of(uint8_t r, uint8_t g, uint8_t b, uint8_t a);
    bool Identity() const { return r == 256 && g == 256 && b == 256 && a == 256; }
};

/// Where output pixel (x, y)'s centre falls in the source, in 16.16 fixed point texel units
/// (texel centres at .5): origin + x * dx + y * dy.
struct TexelMap {
    int64_t u0 = 0, v0 = 0;
    int64_t dux = 0, dvx = 0;  // per output column
    int64_t duy = 0, dvy = 0;  // per output row
};

/// Fixed point of a texel coordinate (16.16).
int64_t ToFixed(double texels);

void Resample(const PixelView& source, const PixelBlock& out, const TexelMap& map, PixelTint tint);
/// The same pixels as Resample, blended straight over `frame` (the block the copy would cover)
/// as BlendPixel does: one pass instead of a copy made and then blended.
void ResampleOnto(const PixelView& source, const PixelBlock& frame, const TexelMap& map,
                  PixelTint tint);
void TintCopy(const PixelView& source, const PixelBlock& out, PixelTint tint);
void FillBlock(const PixelBlock& out, uint32_t argb);
/// `argb` over `under` as SDL's software renderer blends a copy with alpha (ARGB onto ARGB):
/// each channel, alpha included (its source taken as 255), becomes
/// (under * (255 - a) >> 8) + (source * a >> 8); a = 0 keeps `under`, a = 255 replaces it.
inline uint32_t BlendPixel(uint32_t argb, uint32_t under) {
    const uint32_t a = argb >> 24;
    if (a == 0) return under;
    if (a == 255) return argb;
    const uint32_t k = 255 - a, src = argb | 0xff000000u;
    const uint32_t rb = (((under & 0x00ff00ffu) * k >> 8) & 0x00ff00ffu) +
                        (((src & 0x00ff00ffu) * a >> 8) & 0x00ff00ffu);
    const uint32_t ag = ((((under >> 8) & 0x00ff00ffu) * k >> 8) & 0x00ff00ffu) +
                        ((((src >> 8) & 0x00ff00ffu) * a >> 8) & 0x00ff00ffu);
    return rb | ag << 8;
}

/// Blends the colour `argb` (its alpha: how much it covers) over every pixel of `frame`.
void BlendFlat(const PixelBlock& frame, uint32_t argb);
/// Blends `argb` over `frame` where a quarter ellipse covers it: the ellipse's centre `centre`
/// and radii `radii` in the block's pixels (any pixel farther than a radius from the centre on
/// either axis is left alone). A pixel fully covered gets exactly what BlendFlat gives it, so a
/// corner meets the flat strips beside it without a seam, opaque or translucent.
void BlendEllipse(const PixelBlock& frame, uint32_t argb, float cx, float cy, float rx, float ry);

/// The smallest rectangle holding every pixel with some alpha, grown by one transparent pixel
/// on each side (inside the image) so that bilinear sampling fades out at the cut. Width 0 when
/// nothing has any alpha.
struct InkBox {
    int x = 0, y = 0, width = 0, height = 0;
    bool opaque = false;  // every pixel has full alpha
};
InkBox FindInk(const PixelView& image);

}  // namespace platform
