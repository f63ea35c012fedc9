#include "platform/render/Painter.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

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

}  // namespace

struct Painter::TextureRef {
    SDL_Texture* texture = nullptr;
};

Painter::Painter(SDL_Renderer* renderer, TextureCache& textures, TextCache& texts, Vec2 size)
    : renderer_(renderer), textures_(textures), texts_(texts), size_(size) {}

void Painter::Clear(Color c) {
    const SDL_Color s = ToSdl(c);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, s.r, s.g, s.b, 255);
    SDL_RenderClear(renderer_);
    stats_ = {};
}

void Painter::DrawSprite(const Sprite& sprite, const Quad& q, Color tint, Rect source) {
    if (tint.a <= 0 || q.size.x <= 0 || q.size.y <= 0 || source.w <= 0 || source.h <= 0) return;
    const Texture t = textures_.Svg(sprite.file, {q.size.x / source.w, q.size.y / source.h});
    if (!t.handle) return;
    Tint(t.handle, tint);
    const SDL_Rect src{int(std::lround(source.x * t.width)), int(std::lround(source.y * t.height)),
                       std::max(1, int(std::lround(source.w * t.width))),
                       std::max(1, int(std::lround(source.h * t.height)))};
    Copy(renderer_, t.handle, &src, q);
    ++stats_.sprites;
}

void Painter::FillQuad(const Quad& q, Color color) {
    if (color.a <= 0 || q.size.x <= 0 || q.size.y <= 0) return;
    ++stats_.shapes;
    if (q.angleCw == 0) {
        const SDL_Color s = ToSdl(color);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer_, s.r, s.g, s.b, s.a);
        const Rect b = q.Bounds();
        // Whole-pixel edges, so that touching rectangles neither overlap nor leave a seam.
        const float x0 = std::round(b.x), y0 = std::round(b.y);
        const SDL_FRect r{x0, y0, std::round(b.x + b.w) - x0, std::round(b.y + b.h) - y0};
        SDL_RenderFillRectF(renderer_, &r);
        return;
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
    if (q.angleCw != 0) {  // rare: a turned panel gets a polygon (hard edges) instead of slices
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
    const Texture disc = textures_.Disc(2 * radius);
    if (!disc.handle) return FillQuad(q, color);
    ++stats_.shapes;
    const Rect b = q.Bounds();
    const float xs[4] = {std::round(b.x), std::round(b.x + radius), std::round(b.x + b.w - radius),
                         std::round(b.x + b.w)};
    const float ys[4] = {std::round(b.y), std::round(b.y + radius), std::round(b.y + b.h - radius),
                         std::round(b.y + b.h)};
    const SDL_Color s = ToSdl(color);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, s.r, s.g, s.b, s.a);
    Tint(disc.handle, color);
    const int hw = disc.width / 2, hh = disc.height / 2;
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            const SDL_FRect cell{xs[col], ys[row], xs[col + 1] - xs[col], ys[row + 1] - ys[row]};
            if (cell.w <= 0 || cell.h <= 0) continue;
            if (row != 1 && col != 1) {  // a corner: a quarter of the disc
                const SDL_Rect src{col == 0 ? 0 : disc.width - hw, row == 0 ? 0 : disc.height - hh,
                                   hw, hh};
                SDL_RenderCopyF(renderer_, disc.handle, &src, &cell);
            } else {
                SDL_RenderFillRectF(renderer_, &cell);
            }
        }
}

void Painter::FillCircle(Vec2 centre, float radius, Color color) {
    if (radius <= 0 || color.a <= 0) return;
    const Texture disc = textures_.Disc(2 * radius);
    if (!disc.handle) return;
    Tint(disc.handle, color);
    const SDL_FRect dst{centre.x - radius, centre.y - radius, 2 * radius, 2 * radius};
    SDL_RenderCopyF(renderer_, disc.handle, nullptr, &dst);
    ++stats_.shapes;
}

bool Painter::Bind(FillSource source, Vec2 pixelSize, TextureRef& out) {
    out.texture = nullptr;
    if (source.sprite && !source.sprite->Empty()) {
        out.texture = textures_.Svg(source.sprite->file, pixelSize).handle;
        return out.texture != nullptr;
    }
    if (source.disc) {
        out.texture = textures_.Disc(std::max(pixelSize.x, pixelSize.y)).handle;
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
    std::vector<SDL_Vertex> sv;
    sv.reserve(vertices.size());
    for (auto& v : vertices)
        sv.push_back({{v.position.x, v.position.y}, ToSdl(v.color), {v.uv.x, v.uv.y}});
    if (tex.texture)
        SDL_SetTextureColorMod(tex.texture, 255, 255, 255),
            SDL_SetTextureAlphaMod(tex.texture, 255);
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
    const int px = std::max(1, int(std::lround(req.pixelSize)));
    const int outline = req.outline.enabled ? std::max(1, int(std::lround(req.outline.width))) : 0;
    const float hf = HorizontalFactor(req.align), vf = VerticalFactor(req.align);
    const float top = (box.size.y - layout->size.y) * vf;
    auto place = [&](Vec2 topLeft, const Texture& t) {
        const Vec2 local = topLeft + Vec2{t.width / 2.f, t.height / 2.f} - box.size / 2;
        Quad q{box.centre + RotateCw(local, box.angleCw),
               {float(t.width), float(t.height)},
               box.angleCw};
        Copy(renderer_, t.handle, nullptr, q);
    };
    // Each run is drawn in its own colour, the alpha applied when drawn.
    auto draw = [&](const TextLayout::Run& run, Vec2 at, int stroke, Color c) {
        const Texture t = texts_.Run(run.text, px, run.bold, stroke, Rgb24(c));
        if (!t.handle) return;
        SDL_SetTextureColorMod(t.handle, 255, 255, 255);
        SDL_SetTextureAlphaMod(t.handle, Byte(c.a));
        place(at - Vec2{float(stroke), float(stroke)}, t);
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
