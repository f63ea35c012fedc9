#include "platform/render/PixelOps.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace platform {

namespace {

constexpr int64_t kOne = 1 << 16;

// Two channels at a time: the weights add up to 256, so no channel spills into its neighbour.
inline uint32_t Lerp(uint32_t a, uint32_t b, uint32_t f) {
    const uint32_t g = 256 - f;
    const uint32_t rb = (((a & 0x00ff00ffu) * g + (b & 0x00ff00ffu) * f) >> 8) & 0x00ff00ffu;
    const uint32_t ag = (((a >> 8) & 0x00ff00ffu) * g + ((b >> 8) & 0x00ff00ffu) * f) & 0xff00ff00u;
    return rb | ag;
}

inline uint32_t Modulate(uint32_t c, const PixelTint& t) {
    const uint32_t a = ((c >> 24) * t.a) >> 8, r = (((c >> 16) & 255) * t.r) >> 8,
                   g = (((c >> 8) & 255) * t.g) >> 8, b = ((c & 255) * t.b) >> 8;
    return a << 24 | r << 16 | g << 8 | b;
}

int64_t FloorDiv(int64_t a, int64_t b) {  // b > 0
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}

int64_t CeilDiv(int64_t a, int64_t b) {  // b > 0
    return -FloorDiv(-a, b);
}

// Narrows [first, last) to the columns x where lo <= start + x * step < hi.
void Narrow(int64_t start, int64_t step, int64_t lo, int64_t hi, int64_t& first, int64_t& last) {
    if (step == 0) {
        if (start < lo || start >= hi) last = first;
        return;
    }
    int64_t a, b;  // inclusive bounds on x
    if (step > 0) {
        a = CeilDiv(lo - start, step);
        b = FloorDiv(hi - 1 - start, step);
    } else {
        a = CeilDiv(start - hi + 1, -step);
        b = FloorDiv(start - lo, -step);
    }
    first = std::max(first, a);
    last = std::min(last, b + 1);
}

// A texel outside the source keeps its nearest edge colour but has no alpha.
inline uint32_t EdgeTexel(const PixelView& s, int x, int y) {
    if (x >= 0 && y >= 0 && x < s.width && y < s.height) return s.At(x, y);
    return s.At(std::clamp(x, 0, s.width - 1), std::clamp(y, 0, s.height - 1)) & 0x00ffffffu;
}

template <bool kTinted>
inline uint32_t Mix(uint32_t p00, uint32_t p01, uint32_t p10, uint32_t p11, int32_t u, int32_t v,
                    const PixelTint& tint) {
    if (((p00 | p01 | p10 | p11) & 0xff000000u) == 0) return 0;
    uint32_t c = p00;
    if (p00 != p01 || p00 != p10 || p00 != p11) {  // flat art is mostly one colour inside
        const uint32_t fu = uint32_t(u >> 8) & 255, fv = uint32_t(v >> 8) & 255;
        c = Lerp(Lerp(p00, p01, fu), Lerp(p10, p11, fu), fv);
    }
    return kTinted ? Modulate(c, tint) : c;
}

// Where a resampled pixel goes: into a block of its own (Copy), or blended over the frame
// (Onto) exactly as SDL's software renderer blends a copy with alpha, so that both ways draw
// the same pixels.
struct Copy {
    static void Put(uint32_t& to, uint32_t c) { to = c; }
    static void Clear(uint32_t* row, int64_t n) { std::memset(row, 0, size_t(n) * 4); }
};
struct Onto {
    static void Put(uint32_t& to, uint32_t c) { to = BlendPixel(c, to); }
    static void Clear(uint32_t*, int64_t) {}
};

template <bool kTinted, class Store>
void ResampleRows(const PixelView& s, const PixelBlock& out, const TexelMap& m, PixelTint tint) {
    // Positions are shifted by half a texel so that the integer part names the top-left texel
    // of the four mixed. Columns whose four texels all lie inside take the fast loop; the
    // columns around them, at most a texel outside, fade out through EdgeTexel.
    const int64_t uHi = int64_t(s.width) * kOne, vHi = int64_t(s.height) * kOne;
    const int32_t dux = int32_t(m.dux), dvx = int32_t(m.dvx);
    for (int y = 0; y < out.height; ++y) {
        uint32_t* row = out.pixels + int64_t(y) * out.pitch;
        const int64_t u0 = m.u0 - kOne / 2 + y * m.duy, v0 = m.v0 - kOne / 2 + y * m.dvy;
        int64_t first = 0, last = out.width;
        Narrow(u0, m.dux, -kOne, uHi, first, last);
        Narrow(v0, m.dvx, -kOne, vHi, first, last);
        if (last <= first) {
            Store::Clear(row, out.width);
            continue;
        }
        int64_t inFirst = first, inLast = last;
        Narrow(u0, m.dux, 0, uHi - kOne, inFirst, inLast);
        Narrow(v0, m.dvx, 0, vHi - kOne, inFirst, inLast);
        if (inLast <= inFirst) inFirst = inLast = last;
        Store::Clear(row, first);
        Store::Clear(row + last, out.width - last);
        auto edge = [&](int64_t from, int64_t to) {
            int32_t u = int32_t(u0 + from * m.dux), v = int32_t(v0 + from * m.dvx);
            for (int64_t x = from; x < to; ++x, u += dux, v += dvx) {
                const int iu = u >> 16, iv = v >> 16;
                Store::Put(row[x], Mix<kTinted>(EdgeTexel(s, iu, iv), EdgeTexel(s, iu + 1, iv),
                                                EdgeTexel(s, iu, iv + 1),
                                                EdgeTexel(s, iu + 1, iv + 1), u, v, tint));
            }
        };
        edge(first, inFirst);
        int32_t u = int32_t(u0 + inFirst * m.dux), v = int32_t(v0 + inFirst * m.dvx);
        const int pitch = s.pitch;
        for (int64_t x = inFirst; x < inLast; ++x, u += dux, v += dvx) {
            const uint32_t* t = s.pixels + (v >> 16) * pitch + (u >> 16);
            Store::Put(row[x], Mix<kTinted>(t[0], t[1], t[pitch], t[pitch + 1], u, v, tint));
        }
        edge(inLast, last);
    }
}

}  // namespace

PixelTint PixelTint::Of(uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    auto m = [](uint8_t v) { return uint32_t(v) + (v >> 7); };
    return {m(r), m(g), m(b), m(a)};
}

int64_t ToFixed(double texels) {
    return std::llround(texels * double(kOne));
}

void Resample(const PixelView& source, const PixelBlock& out, const TexelMap& map, PixelTint tint) {
    if (out.width <= 0 || out.height <= 0) return;
    if (source.width <= 0 || source.height <= 0) return FillBlock(out, 0);
    if (tint.Identity())
        ResampleRows<false, Copy>(source, out, map, tint);
    else
        ResampleRows<true, Copy>(source, out, map, tint);
}

void ResampleOnto(const PixelView& source, const PixelBlock& frame, const TexelMap& map,
                  PixelTint tint) {
    if (frame.width <= 0 || frame.height <= 0 || source.width <= 0 || source.height <= 0) return;
    if (tint.Identity())
        ResampleRows<false, Onto>(source, frame, map, tint);
    else
        ResampleRows<true, Onto>(source, frame, map, tint);
}

void TintCopy(const PixelView& source, const PixelBlock& out, PixelTint tint) {
    const int w = std::min(source.width, out.width), h = std::min(source.height, out.height);
    for (int y = 0; y < h; ++y) {
        const uint32_t* in = source.pixels + int64_t(y) * source.pitch;
        uint32_t* row = out.pixels + int64_t(y) * out.pitch;
        if (tint.Identity()) {
            std::memcpy(row, in, size_t(w) * 4);
            continue;
        }
        for (int x = 0; x < w; ++x) row[x] = in[x] >> 24 ? Modulate(in[x], tint) : 0;
    }
}

void FillBlock(const PixelBlock& out, uint32_t argb) {
    for (int y = 0; y < out.height; ++y) {
        uint32_t* row = out.pixels + int64_t(y) * out.pitch;
        std::fill(row, row + out.width, argb);
    }
}

void BlendFlat(const PixelBlock& frame, uint32_t argb) {
    // Four pixels at a time in 16-bit lanes (plain vectors: the compiler picks the instructions,
    // SSE2 or NEON): each channel becomes (channel * (256 - a) + colour * a + 128) / 256.
    typedef uint16_t Lanes __attribute__((vector_size(32)));
    typedef uint8_t Bytes __attribute__((vector_size(16)));
    const uint32_t a = (argb >> 24) + (argb >> 31);
    Lanes keep, add;
    for (int k = 0; k < 16; ++k) {
        keep[k] = uint16_t(256 - a);
        const uint32_t c = k % 4 == 3 ? 255 : (argb >> (8 * (k % 4))) & 255;  // covered: opaque
        add[k] = uint16_t(c * a + 128);
    }
    for (int y = 0; y < frame.height; ++y) {
        uint32_t* row = frame.pixels + int64_t(y) * frame.pitch;
        int x = 0;
        for (; x + 4 <= frame.width; x += 4) {
            Bytes b;
            std::memcpy(&b, row + x, sizeof b);
            const Lanes mixed = (__builtin_convertvector(b, Lanes) * keep + add) >> 8;
            b = __builtin_convertvector(mixed, Bytes);
            std::memcpy(row + x, &b, sizeof b);
        }
        for (; x < frame.width; ++x) {
            uint32_t out = 0;
            for (int k = 0; k < 4; ++k) {
                const uint32_t d = (row[x] >> (8 * k)) & 255;
                out |= ((d * (256 - a) + add[k]) >> 8) << (8 * k);
            }
            row[x] = out;
        }
    }
}

void BlendEllipse(const PixelBlock& frame, uint32_t argb, float cx, float cy, float rx, float ry) {
    if (rx <= 0 || ry <= 0) return;
    const uint32_t alpha = argb >> 24;
    const float edge = std::min(rx, ry);  // pixels per unit of the normalised distance
    for (int y = 0; y < frame.height; ++y) {
        uint32_t* row = frame.pixels + int64_t(y) * frame.pitch;
        const float dy = (float(y) + 0.5f - cy) / ry;
        for (int x = 0; x < frame.width; ++x) {
            const float dx = (float(x) + 0.5f - cx) / rx;
            const float cover =
                std::clamp((1.f - std::sqrt(dx * dx + dy * dy)) * edge + 0.5f, 0.f, 1.f);
            const uint32_t a0 = uint32_t(std::lround(float(alpha) * cover));
            if (a0 == 0) continue;
            const uint32_t a = a0 + (a0 >> 7);
            uint32_t out = 0;
            for (int k = 0; k < 4; ++k) {
                const uint32_t d = (row[x] >> (8 * k)) & 255;
                const uint32_t c = k == 3 ? 255 : (argb >> (8 * k)) & 255;
                out |= ((d * (256 - a) + c * a + 128) >> 8) << (8 * k);
            }
            row[x] = out;
        }
    }
}

InkBox FindInk(const PixelView& image) {
    int x0 = image.width, y0 = image.height, x1 = -1, y1 = -1;
    bool opaque = true;
    for (int y = 0; y < image.height; ++y) {
        const uint32_t* row = image.pixels + int64_t(y) * image.pitch;
        int first = -1, last = -1;
        for (int x = 0; x < image.width; ++x) {
            const uint32_t a = row[x] >> 24;
            if (a != 255) opaque = false;
            if (a == 0) continue;
            if (first < 0) first = x;
            last = x;
        }
        if (first < 0) continue;
        x0 = std::min(x0, first);
        x1 = std::max(x1, last);
        y0 = std::min(y0, y);
        y1 = y;
    }
    if (x1 < 0) return {};
    x0 = std::max(0, x0 - 1);
    y0 = std::max(0, y0 - 1);
    x1 = std::min(image.width - 1, x1 + 1);
    y1 = std::min(image.height - 1, y1 + 1);
    return {x0, y0, x1 - x0 + 1, y1 - y0 + 1, opaque};
}

}  // namespace platform
