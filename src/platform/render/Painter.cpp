#include "platform/render/Painter.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/core/DiskCache.h"
#include "platform/render/PixelCache.h"
#include "platform/render/TextCache.h"
#include "platform/render/TextureCache.h"

namespace platform {

namespace {

Uint8 Byte(float v) {
    return static_cast<Uint8>(std::lround(Clamp01(v) * 255.f));
}

SDL_Color ToSdl(Color c) {
    return {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)};
}

Vec2 RotateCw(Vec2 v, float degrees) {
    if (degrees == 0) return v;
    const float r = degrees * kDegToRad, c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

uint32_t Rgb24(Color c) {
    return uint32_t(Byte(c.r)) << 16 | uint32_t(Byte(c.g)) << 8 | Byte(c.b);
}

void Tint(SDL_Texture* t, Color c) {
    SDL_SetTextureColorMod(t, Byte(c.r), Byte(c.g), Byte(c.b));
    SDL_SetTextureAlphaMod(t, Byte(c.a));
}

SDL_RendererFlip Flip(const Quad& q) {
    return static_cast<SDL_RendererFlip>((q.flipX ? SDL_FLIP_HORIZONTAL : 0) |
                                         (q.flipY ? SDL_FLIP_VERTICAL : 0));
}

void Copy(SDL_Renderer* r, SDL_Texture* t, const SDL_Rect* src, const Quad& q) {
    const Rect b = q.Bounds();
    const SDL_FRect dst{b.x, b.y, b.w, b.h};
    if (q.angleCw == 0 && !q.flipX && !q.flipY)
        SDL_RenderCopyF(r, t, src, &dst);
    else
        SDL_RenderCopyExF(r, t, src, &dst, q.angleCw, nullptr, Flip(q));
}

bool Turned(float degrees) {
    return std::fabs(std::remainder(degrees, 360.f)) > 1e-3f;
}

bool Plain(SDL_Color c) {
    return c.r == 255 && c.g == 255 && c.b == 255 && c.a == 255;
}

int64_t Pack(int64_t hi, int64_t lo) {
    return hi << 32 | (lo & 0xffffffff);
}

int64_t PackColor(SDL_Color c) {
    return int64_t(c.a) << 24 | int64_t(c.r) << 16 | int64_t(c.g) << 8 | c.b;
}

// The edges of a rounded rectangle's three columns and rows (corners, strips, middle) on whole
// pixels, so that its pieces meet without overlap or gap.
void Slices(const Quad& q, float radius, float xs[4], float ys[4]) {
    const Rect b = q.Bounds();
    xs[0] = std::round(b.x), xs[1] = std::round(b.x + radius);
    xs[2] = std::round(b.x + b.w - radius), xs[3] = std::round(b.x + b.w);
    ys[0] = std::round(b.y), ys[1] = std::round(b.y + radius);
    ys[2] = std::round(b.y + b.h - radius), ys[3] = std::round(b.y + b.h);
}

uint32_t Argb(SDL_Color c) {
    return uint32_t(c.a) << 24 | uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | c.b;
}

// The pixels of `t` (its ink) within `r` (ink pixels).
PixelView ViewOf(const Texture& t, const SDL_Rect& r) {
    const auto* base = static_cast<const uint32_t*>(t.pixels->pixels);
    const int pitch = t.pixels->pitch / 4;
    return {base + r.y * pitch + r.x, r.w, r.h, pitch};
}

enum CopyKind : int64_t { kTinted = 1, kResampled, kSolid };

// Copies from this many pixels up (a background, a large figure) are worth a file of the
// start-up cache.
constexpr int64_t kLargeCopy = 65536;

}  // namespace

struct Painter::TextureRef {
    SDL_Texture* texture = nullptr;
};

Painter::Painter(SDL_Renderer* renderer, TextureCache& textures, TextCache& texts, Vec2 size,
                 SoftwareFrame software)
    : renderer_(renderer),
      textures_(textures),
      texts_(texts),
      size_(size),
      pixels_(software.copies),
      frame_(software.pixels && software.pixels->format->format == SDL_PIXELFORMAT_ARGB8888
                 ? software.pixels
                 : nullptr),
      firstFrame_(software.first) {}

void Painter::Clear(Color c) {
    clear_ = c;
    clearPending_ = true;
    stats_ = {};
    // The accelerated renderers want their clear (tiled GPUs start a frame with it).
    if (!pixels_) Settle();
}

void Painter::Settle() {
    if (!clearPending_) return;
    clearPending_ = false;
    const SDL_Color s = ToSdl(clear_);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, s.r, s.g, s.b, 255);
    SDL_RenderClear(renderer_);
}

void Painter::Finish() {
    Settle();
}

void Painter::DrawSprite(const Sprite& sprite, const Quad& q, Color tint, Rect source) {
    if (tint.a <= 0 || q.size.x <= 0 || q.size.y <= 0 || source.w <= 0 || source.h <= 0) return;
    const Texture t = textures_.Svg(sprite.file, {q.size.x / source.w, q.size.y / source.h});
    if (!t.handle) return;
    DrawTexture(t,
                {source.x * t.width, source.y * t.height, source.w * t.width, source.h * t.height},
                q, tint);
    ++stats_.sprites;
}

void Painter::DrawTexture(const Texture& t, Rect part, const Quad& q, Color tint) {
    if (!t.handle || part.w <= 0 || part.h <= 0) return;
    // Only the inked texels of the part are drawn: where they land inside the quad follows
    // from where they sit inside the part.
    const int x0 = int(std::lround(std::max(part.x, float(t.inkX))));
    const int y0 = int(std::lround(std::max(part.y, float(t.inkY))));
    const int x1 = int(std::lround(std::min(part.x + part.w, float(t.inkX + t.inkWidth))));
    const int y1 = int(std::lround(std::min(part.y + part.h, float(t.inkY + t.inkHeight))));
    if (x1 <= x0 || y1 <= y0) return;
    float lx0 = ((x0 - part.x) / part.w - 0.5f) * q.size.x;
    float lx1 = ((x1 - part.x) / part.w - 0.5f) * q.size.x;
    float ly0 = ((y0 - part.y) / part.h - 0.5f) * q.size.y;
    float ly1 = ((y1 - part.y) / part.h - 0.5f) * q.size.y;
    if (q.flipX) std::tie(lx0, lx1) = std::pair(-lx1, -lx0);
    if (q.flipY) std::tie(ly0, ly1) = std::pair(-ly1, -ly0);
    const Quad sub{q.centre + RotateCw({(lx0 + lx1) / 2, (ly0 + ly1) / 2}, q.angleCw),
                   {lx1 - lx0, ly1 - ly0},
                   q.angleCw,
                   q.flipX,
                   q.flipY};
    const SDL_Rect src{x0 - t.inkX, y0 - t.inkY, x1 - x0, y1 - y0};
    if (!pixels_ || !t.pixels) {
        Settle();
        Tint(t.handle, tint);
        return Copy(renderer_, t.handle, &src, sub);
    }
    const SDL_Color c = ToSdl(tint);
    if (c.a == 0) return;
    const bool oneToOne = !Turned(sub.angleCw) && !sub.flipX && !sub.flipY &&
                          std::fabs(sub.size.x - float(src.w)) < 1 &&
                          std::fabs(sub.size.y - float(src.h)) < 1;
    if (!oneToOne)
        return DrawResampled(t, {float(src.x), float(src.y), float(src.w), float(src.h)}, sub,
                             tint);
    const SDL_Rect dst{int(std::lround(sub.centre.x - src.w / 2.f)),
                       int(std::lround(sub.centre.y - src.h / 2.f)), src.w, src.h};
    // Opaque art over the whole frame (a background) leaves nothing of the clear to be seen.
    if (Plain(c) && t.opaque && dst.x <= 0 && dst.y <= 0 && dst.x + dst.w >= size_.x &&
        dst.y + dst.h >= size_.y)
        clearPending_ = false;
    Settle();
    if (Plain(c)) {
        SDL_RenderCopy(renderer_, t.handle, &src, &dst);
        return;
    }
    PixelCache::Key key{t.id, {kTinted, Pack(src.x, src.y), Pack(src.w, src.h), PackColor(c)}};
    const auto copy = pixels_->Get(key, src.w, src.h, [&](const PixelBlock& out) {
        TintCopy(ViewOf(t, src), out, PixelTint::Of(c.r, c.g, c.b, c.a));
    });
    if (!copy.handle) return;
    const SDL_Rect whole{0, 0, src.w, src.h};
    SDL_RenderCopy(renderer_, copy.handle, &whole, &dst);
}

void Painter::DrawResampled(const Texture& t, const Rect& source, const Quad& q, Color tint) {
    const SDL_Color c = ToSdl(tint);
    // The frame pixels the turned quad touches, within the frame.
    Vec2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
    for (Vec2 corner :
         {Vec2{-0.5f, -0.5f}, Vec2{0.5f, -0.5f}, Vec2{0.5f, 0.5f}, Vec2{-0.5f, 0.5f}}) {
        const Vec2 p = q.centre + RotateCw({corner.x * q.size.x, corner.y * q.size.y}, q.angleCw);
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    const int x0 = int(std::floor(std::clamp(lo.x, 0.f, size_.x)));
    const int y0 = int(std::floor(std::clamp(lo.y, 0.f, size_.y)));
    const int x1 = int(std::ceil(std::clamp(hi.x, 0.f, size_.x)));
    const int y1 = int(std::ceil(std::clamp(hi.y, 0.f, size_.y)));
    if (x1 <= x0 || y1 <= y0 || q.size.x <= 0 || q.size.y <= 0) return;
    // Frame pixel centre -> quad's own axes (turned back, mirrored back) -> texel.
    const double r = double(q.angleCw) * kPi / 180.0, cs = std::cos(r), sn = std::sin(r);
    const double sx = source.w / q.size.x * (q.flipX ? -1 : 1);
    const double sy = source.h / q.size.y * (q.flipY ? -1 : 1);
    const double dx = x0 + 0.5 - q.centre.x, dy = y0 + 0.5 - q.centre.y;
    TexelMap map;
    // The start is kept to 1/256 texel, so a copy that only moved by whole pixels is reused.
    map.u0 = ToFixed(std::round((sx * (dx * cs + dy * sn) + source.w / 2) * 256) / 256);
    map.v0 = ToFixed(std::round((sy * (-dx * sn + dy * cs) + source.h / 2) * 256) / 256);
    map.dux = ToFixed(sx * cs);
    map.duy = ToFixed(sx * sn);
    map.dvx = ToFixed(-sy * sn);
    map.dvy = ToFixed(sy * cs);
    const SDL_Rect src{int(source.x), int(source.y), int(source.w), int(source.h)};
    const int w = x1 - x0, h = y1 - y0;
    PixelCache::Key key{t.id,
                        {kResampled, Pack(src.x, src.y), Pack(src.w, src.h), Pack(w, h),
                         PackColor(c), map.u0, map.v0, map.dux, map.duy, map.dvx, map.dvy}};
    Settle();
    if (frame_ && pixels_->DrawStraight(key)) {
        // What SDL has queued lands first; what it is given after lands on top.
        SDL_RenderFlush(renderer_);
        auto* base = static_cast<uint32_t*>(frame_->pixels);
        const int pitch = frame_->pitch / 4;
        const PixelBlock onto{base + y0 * pitch + x0, w, h, pitch};
        if (firstFrame_ && t.contentKey && int64_t(w) * h >= kLargeCopy && DiskCache::Enabled())
            return ResampleThroughCache(t, src, map, Argb(c), onto);
        ResampleOnto(ViewOf(t, src), onto, map, PixelTint::Of(c.r, c.g, c.b, c.a));
        return;
    }
    const auto copy = pixels_->Get(key, w, h, [&](const PixelBlock& out) {
        Resample(ViewOf(t, src), out, map, PixelTint::Of(c.r, c.g, c.b, c.a));
    });
    if (!copy.handle) return;
    const SDL_Rect from{0, 0, w, h}, to{x0, y0, w, h};
    SDL_RenderCopy(renderer_, copy.handle, &from, &to);
}

void Painter::ResampleThroughCache(const Texture& t, const SDL_Rect& src, const TexelMap& map,
                                   uint32_t tint, const PixelBlock& onto) {
    const uint64_t key = CacheKey()
                             .Add("resampled")
                             .Add(t.contentKey)
                             .Add(uint64_t(Pack(src.x, src.y)))
                             .Add(uint64_t(Pack(src.w, src.h)))
                             .Add(uint64_t(Pack(onto.width, onto.height)))
                             .Add(tint)
                             .Add(uint64_t(map.u0))
                             .Add(uint64_t(map.v0))
                             .Add(uint64_t(map.dux))
                             .Add(uint64_t(map.duy))
                             .Add(uint64_t(map.dvx))
                             .Add(uint64_t(map.dvy))
                             .Value();
    const size_t count = size_t(onto.width) * size_t(onto.height);
    std::vector<uint32_t> made;
    const std::optional<CacheEntry> cached = DiskCache::Read(key);
    const uint32_t* copy = nullptr;
    if (cached && cached->Bytes().size() == count * 4) {
        copy = reinterpret_cast<const uint32_t*>(cached->Bytes().data());  // 4-aligned: header 32
    } else {
        made.resize(count);
        Resample(ViewOf(t, src), {made.data(), onto.width, onto.height, onto.width}, map,
                 PixelTint::Of(uint8_t(tint >> 16), uint8_t(tint >> 8), uint8_t(tint),
                               uint8_t(tint >> 24)));
        DiskCache::Write(key, {reinterpret_cast<const uint8_t*>(made.data()), count * 4});
        copy = made.data();
    }
    // The very pixels ResampleOnto would leave.
    for (int y = 0; y < onto.height; ++y) {
        uint32_t* row = onto.pixels + int64_t(y) * onto.pitch;
        const uint32_t* from = copy + int64_t(y) * onto.width;
        for (int x = 0; x < onto.width; ++x) row[x] = BlendPixel(from[x], row[x]);
    }
}

void Painter::FillPixels(float x0, float y0, float x1, float y1, Color color) {
    const SDL_Color s = ToSdl(color);
    if (s.a == 0) return;
    const int ix0 = int(std::clamp(x0, 0.f, size_.x)), iy0 = int(std::clamp(y0, 0.f, size_.y));
    const int ix1 = int(std::clamp(x1, 0.f, size_.x)), iy1 = int(std::clamp(y1, 0.f, size_.y));
    if (ix1 <= ix0 || iy1 <= iy0) return;
    const SDL_Rect r{ix0, iy0, ix1 - ix0, iy1 - iy0};
    Settle();
    SDL_SetRenderDrawColor(renderer_, s.r, s.g, s.b, s.a);
    // Opaque: nothing to blend. Translucent on the software renderer: blended straight into the
    // frame, or else a flat block without alpha, faded by the texture's alpha and copied 1:1:
    // both are several times faster than SDL's blended fill.
    if (s.a == 255 || !pixels_) {
        SDL_SetRenderDrawBlendMode(renderer_,
                                   s.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_RenderFillRect(renderer_, &r);
        return;
    }
    if (frame_) {
        // What SDL has queued lands first; what it is given after lands on top.
        SDL_RenderFlush(renderer_);
        auto* base = static_cast<uint32_t*>(frame_->pixels);
        const int pitch = frame_->pitch / 4;
        BlendFlat({base + r.y * pitch + r.x, r.w, r.h, pitch}, Argb(s));
        return;
    }
    const SDL_Color opaque{s.r, s.g, s.b, 255};
    PixelCache::Key key{0, {kSolid, Pack(r.w, r.h), PackColor(opaque)}};
    const uint32_t argb = Argb(opaque);
    const auto copy = pixels_->Get(
        key, r.w, r.h, [&](const PixelBlock& out) { FillBlock(out, argb); }, true);
    if (!copy.handle) return;
    const SDL_Rect whole{0, 0, r.w, r.h};
    SDL_SetTextureAlphaMod(copy.handle, s.a);
    SDL_RenderCopy(renderer_, copy.handle, &whole, &r);
}

void Painter::FillQuad(const Quad& q, Color color) {
    if (color.a <= 0 || q.size.x <= 0 || q.size.y <= 0) return;
    ++stats_.shapes;
    if (!Turned(q.angleCw)) {
        const Rect b = q.Bounds();
        // Whole-pixel edges, so that touching rectangles neither overlap nor leave a seam.
        return FillPixels(std::round(b.x), std::round(b.y), std::round(b.x + b.w),
                          std::round(b.y + b.h), color);
    }
    std::vector<Vertex> pts;
    for (Vec2 corner : {Vec2{-0.5f, -0.5f}, Vec2{0.5f, -0.5f}, Vec2{0.5f, 0.5f}, Vec2{-0.5f, 0.5f}})
        pts.push_back({q.centre + RotateCw({corner.x * q.size.x, corner.y * q.size.y}, q.angleCw),
                       color,
                       {corner.x + 0.5f, corner.y + 0.5f}});
    FillFan(pts, {});
}

void Painter::FillRoundedQuad(const Quad& q, float radius, Color color) {
    radius = std::min({radius, q.size.x / 2, q.size.y / 2});
    if (radius < 0.5f) return FillQuad(q, color);
    if (color.a <= 0) return;
    if (Turned(q.angleCw)) {  // rare: a turned panel gets a polygon (hard edges) instead of slices
        std::vector<Vertex> pts{{q.centre, color, {}}};
        const Vec2 half = q.size / 2 - Vec2{radius, radius};
        const Vec2 centres[4] = {
            {half.x, -half.y}, {half.x, half.y}, {-half.x, half.y}, {-half.x, -half.y}};
        for (int k = 0; k < 4; ++k)
            for (int i = 0; i <= 6; ++i) {
                const float a = (-90.f + 90.f * k + 15.f * i) * kDegToRad;
                const Vec2 p = centres[k] + Vec2{std::cos(a), std::sin(a)} * radius;
                pts.push_back({q.centre + RotateCw(p, q.angleCw), color, {}});
            }
        pts.push_back(pts[1]);
        return FillFan(pts, {});
    }
    if (frame_) return FillRoundedPixels(q, radius, color);
    const Texture disc = textures_.Disc(2 * radius);
    if (!disc.handle) return FillQuad(q, color);
    ++stats_.shapes;
    float xs[4], ys[4];
    Slices(q, radius, xs, ys);
    // Whole texels: a disc of odd size shares its middle row and column between two quarters
    // (a half-texel part would leave a hairline gap at the edge of every corner).
    const float hw = float((disc.width + 1) / 2), hh = float((disc.height + 1) / 2);
    const float rx = float(disc.width) - hw, ry = float(disc.height) - hh;
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            const float cw = xs[col + 1] - xs[col], ch = ys[row + 1] - ys[row];
            if (cw <= 0 || ch <= 0) continue;
            if (row != 1 && col != 1) {  // a corner: a quarter of the disc
                const Rect part{col == 0 ? 0 : rx, row == 0 ? 0 : ry, hw, hh};
                DrawTexture(disc, part, {{xs[col] + cw / 2, ys[row] + ch / 2}, {cw, ch}}, color);
            } else {
                FillPixels(xs[col], ys[row], xs[col + 1], ys[row + 1], color);
            }
        }
}

void Painter::FillRoundedPixels(const Quad& q, float radius, Color color) {
    ++stats_.shapes;
    float xs[4], ys[4];
    Slices(q, radius, xs, ys);
    // The strips first, then each corner straight into the frame: a quarter ellipse reaching
    // exactly from the strip beside it to the outer edge, so the pieces share whole-pixel
    // edges and a fully covered corner pixel is blended exactly as the strips are.
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col)
            if (row == 1 || col == 1) FillPixels(xs[col], ys[row], xs[col + 1], ys[row + 1], color);
    SDL_RenderFlush(renderer_);
    const uint32_t argb = Argb(ToSdl(color));
    auto* base = static_cast<uint32_t*>(frame_->pixels);
    const int pitch = frame_->pitch / 4;
    for (int row = 0; row < 3; row += 2)
        for (int col = 0; col < 3; col += 2) {
            const float x0 = std::clamp(xs[col], 0.f, size_.x);
            const float x1 = std::clamp(xs[col + 1], 0.f, size_.x);
            const float y0 = std::clamp(ys[row], 0.f, size_.y);
            const float y1 = std::clamp(ys[row + 1], 0.f, size_.y);
            if (x1 <= x0 || y1 <= y0) continue;
            const float cx = (col == 0 ? xs[1] : xs[2]) - x0;
            const float cy = (row == 0 ? ys[1] : ys[2]) - y0;
            const float rx = xs[col + 1] - xs[col], ry = ys[row + 1] - ys[row];
            const int ix = int(x0), iy = int(y0);
            BlendEllipse({base + iy * pitch + ix, int(x1) - ix, int(y1) - iy, pitch}, argb, cx, cy,
                         rx, ry);
        }
}

void Painter::FillCircle(Vec2 centre, float radius, Color color) {
    if (radius <= 0 || color.a <= 0) return;
    const Texture disc = textures_.Disc(2 * radius);
    if (!disc.handle) return;
    DrawTexture(disc, {0, 0, float(disc.width), float(disc.height)},
                {centre, {2 * radius, 2 * radius}}, color);
    ++stats_.shapes;
}

bool Painter::Bind(FillSource source, Vec2 pixelSize, TextureRef& out) {
    out.texture = nullptr;
    if (source.sprite && !source.sprite->Empty()) {
        out.texture = textures_.Svg(source.sprite->file, pixelSize, true).handle;
        return out.texture != nullptr;
    }
    if (source.disc) {
        out.texture = textures_.Disc(std::max(pixelSize.x, pixelSize.y), true).handle;
        return out.texture != nullptr;
    }
    return true;
}

void Painter::DrawTriangles(const std::vector<Vertex>& vertices, const std::vector<int>& indices,
                            FillSource source) {
    if (vertices.empty() || indices.size() < 3) return;
    // The texture's drawn size follows from how far the uvs spread over the pixels.
    Vec2 lo = vertices[0].position, hi = lo, ulo = vertices[0].uv, uhi = ulo;
    for (auto& v : vertices) {
        lo = {std::min(lo.x, v.position.x), std::min(lo.y, v.position.y)};
        hi = {std::max(hi.x, v.position.x), std::max(hi.y, v.position.y)};
        ulo = {std::min(ulo.x, v.uv.x), std::min(ulo.y, v.uv.y)};
        uhi = {std::max(uhi.x, v.uv.x), std::max(uhi.y, v.uv.y)};
    }
    const Vec2 span = hi - lo, uspan = uhi - ulo;
    const Vec2 full{uspan.x > 1e-4f ? span.x / uspan.x : span.x,
                    uspan.y > 1e-4f ? span.y / uspan.y : span.y};
    TextureRef tex;
    if (!Bind(source, full, tex)) return;
    Settle();
    std::vector<SDL_Vertex> sv;
    sv.reserve(vertices.size());
    for (auto& v : vertices)
        sv.push_back({{v.position.x, v.position.y}, ToSdl(v.color), {v.uv.x, v.uv.y}});
    if (tex.texture) {
        SDL_SetTextureColorMod(tex.texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(tex.texture, 255);
        SDL_SetTextureBlendMode(tex.texture, SDL_BLENDMODE_BLEND);  // vertex alpha fades it
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(renderer_, tex.texture, sv.data(), int(sv.size()), indices.data(),
                       int(indices.size()));
    stats_.triangles += int(indices.size() / 3);
}

void Painter::FillFan(const std::vector<Vertex>& points, FillSource source) {
    if (points.size() < 3) return;
    std::vector<int> idx;
    idx.reserve((points.size() - 2) * 3);
    for (int i = 1; i + 1 < int(points.size()); ++i) idx.insert(idx.end(), {0, i, i + 1});
    DrawTriangles(points, idx, source);
}

Vec2 Painter::MeasureText(const TextRequest& req, float wrapWidth) {
    const TextLayout* l = texts_.Layout(req, wrapWidth);
    return l ? l->size : Vec2{};
}

void Painter::DrawText(const TextRequest& req, const Quad& box) {
    if (req.text.empty() || req.color.a <= 0) return;
    const TextLayout* layout = texts_.Layout(req, box.size.x);
    if (!layout) return;
    if (stats_.smallestTextPixels == 0 || req.pixelSize < stats_.smallestTextPixels) {
        stats_.smallestTextPixels = req.pixelSize;
        stats_.smallestText = req.text;
    }
    const int px = std::max(1, int(std::lround(req.pixelSize)));
    const int outline = req.outline.enabled ? std::max(1, int(std::lround(req.outline.width))) : 0;
    const float hf = HorizontalFactor(req.align), vf = VerticalFactor(req.align);
    const float top = (box.size.y - layout->size.y) * vf;
    // Each run is drawn in its own colour, the alpha applied when drawn.
    auto draw = [&](const TextLayout::Run& run, Vec2 at, int stroke, Color c) {
        const Texture t = texts_.Run(run.text, px, run.bold, stroke, Rgb24(c));
        if (!t.handle) return;
        const Vec2 topLeft = at - Vec2{float(stroke), float(stroke)};
        const Vec2 local = topLeft + Vec2{t.width / 2.f, t.height / 2.f} - box.size / 2;
        const Quad q{box.centre + RotateCw(local, box.angleCw),
                     {float(t.width), float(t.height)},
                     box.angleCw};
        DrawTexture(t, {0, 0, float(t.width), float(t.height)}, q, {1, 1, 1, c.a});
    };
    for (const auto& line : layout->lines) {
        const float left = (box.size.x - line.width) * hf;
        for (const auto& run : line.runs) {
            if (run.text.find_first_not_of(' ') == std::string::npos) continue;
            const Vec2 at{std::round(left + run.x), std::round(top + line.y)};
            Color c = req.color;
            if (run.tagged) c = {run.color.r, run.color.g, run.color.b, run.color.a * req.color.a};
            if (req.shadow.enabled) {
                Color sc = req.shadow.color;
                sc.a *= req.color.a;
                draw(run, at + Vec2{req.shadow.offset.x, -req.shadow.offset.y}, 0, sc);
            }
            if (outline > 0) {
                Color oc = req.outline.color;
                oc.a *= req.color.a;
                draw(run, at, outline, oc);
            }
            draw(run, at, 0, c);
        }
    }
    ++stats_.texts;
}

}  // namespace platform
