#include "platform/render/TextureCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <optional>
#include <sstream>
#include <vector>

#include "platform/core/DiskCache.h"
#include "platform/core/Log.h"
#include "platform/render/AssetPath.h"
#include "platform/render/PixelOps.h"
#include "platform/render/Sprite.h"

namespace platform {

namespace {

constexpr int kMinStep = 12;  // 2^(12/4) = 8 pixels
constexpr int kMaxStep = 48;  // 2^(48/4) = 4096 pixels
constexpr int kExact = -1;    // the step of an entry rasterised at exactly its drawn size
constexpr int kMaxExact = 4096;
constexpr const char* kDiscKey = "(disc)";
const std::string kDiscSvg =
    "<svg xmlns='http://www.w3.org/2000/svg' width='64' height='64' viewBox='0 0 64 64'>"
    "<circle cx='32' cy='32' r='32' fill='#ffffff'/></svg>";

uint64_t RasteriserVersion() {
    const SDL_version* v = IMG_Linked_Version();
    return uint64_t(v->major) << 16 | uint64_t(v->minor) << 8 | v->patch;
}

// A rasterised picture on disk: its pixel format, width and height, its ink box (x, y, width,
// height, opaque), then its rows.
constexpr size_t kCacheHeader = 8 * sizeof(uint32_t);

// A surface over the cached bytes (which must outlive it; it only reads them) and its ink, or
// null when they do not hold one.
SDL_Surface* FromCache(std::span<const uint8_t> bytes, InkBox& ink) {
    if (bytes.size() < kCacheHeader) return nullptr;
    uint32_t head[8];
    std::memcpy(head, bytes.data(), kCacheHeader);
    const uint32_t format = head[0], w = head[1], h = head[2];
    ink = {int(head[3]), int(head[4]), int(head[5]), int(head[6]), head[7] != 0};
    if (SDL_BYTESPERPIXEL(format) != 4 || w == 0 || h == 0 || w > 16384 || h > 16384 ||
        bytes.size() != kCacheHeader + size_t(w) * h * 4 || head[3] + head[5] > w ||
        head[4] + head[6] > h)
        return nullptr;
    return SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(bytes.data()) + kCacheHeader,
                                              int(w), int(h), 32, int(w * 4), format);
}

// Kept as 32-bit ARGB, the layout the software renderer draws from: read back, it is copied
// into its texture as it is (the same pixels as converting the rasteriser's RGBA each start).
void ToCache(uint64_t key, SDL_Surface* rasterised, const Texture& t) {
    if (!DiskCache::Enabled()) return;
    SDL_Surface* s = SDL_ConvertSurfaceFormat(rasterised, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!s) return;
    const uint32_t head[8] = {s->format->format,     uint32_t(s->w),    uint32_t(s->h),
                              uint32_t(t.inkX),      uint32_t(t.inkY),  uint32_t(t.inkWidth),
                              uint32_t(t.inkHeight), uint32_t(t.opaque)};
    std::vector<uint8_t> bytes(kCacheHeader + size_t(s->w) * s->h * 4);
    std::memcpy(bytes.data(), head, kCacheHeader);
    for (int y = 0; y < s->h; ++y)
        std::memcpy(bytes.data() + kCacheHeader + size_t(y) * s->w * 4,
                    static_cast<const uint8_t*>(s->pixels) + size_t(y) * s->pitch,
                    size_t(s->w) * 4);
    SDL_FreeSurface(s);
    DiskCache::Write(key, bytes);
}

}  // namespace

TextureCache::~TextureCache() {
    for (auto& [key, e] : entries_) Release(e.texture);
}

int TextureCache::LadderStep(float pixels) {
    if (!(pixels > 0)) return kMinStep;
    const int step = static_cast<int>(std::ceil(4.0 * std::log2(double(pixels)) - 1e-9));
    return std::clamp(step, kMinStep, kMaxStep);
}

float TextureCache::LadderSize(int step) {
    return static_cast<float>(std::ceil(std::exp2(step / 4.0) - 1e-6));
}

const std::string* TextureCache::SvgText(const std::string& path) {
    if (path == kDiscKey) return &kDiscSvg;
    auto it = svgTexts_.find(path);
    if (it == svgTexts_.end()) {
        it = svgTexts_.emplace(path, Sprite::ReadFile(path)).first;
    }
    return it->second.empty() ? nullptr : &it->second;
}

Texture TextureCache::Rasterise(const std::string& name, const std::string& svgText, int width,
                                int height, bool whole) {
    const uint64_t key = CacheKey()
                             .Add("svg")
                             .Add(svgText)
                             .Add(uint64_t(width) << 32 | uint32_t(height))
                             .Add(uint64_t(whole) << 32 | RasteriserVersion())
                             .Add(uint64_t{2})  // the layout of the entry
                             .Value();
    const std::optional<CacheEntry> cached = DiskCache::Read(key);
    InkBox ink;
    SDL_Surface* surface = cached ? FromCache(cached->Bytes(), ink) : nullptr;
    const bool fromCache = surface != nullptr;
    if (!surface) {
        SDL_RWops* rw = SDL_RWFromConstMem(svgText.data(), static_cast<int>(svgText.size()));
        surface = rw ? IMG_LoadSizedSVG_RW(rw, width, height) : nullptr;
        if (rw) SDL_RWclose(rw);
    }
    if (!surface) {
        Log::Error("\"" + name + "\" could not be rasterised (" + IMG_GetError() +
                   "): check that it is a valid SVG file");
        return {};
    }
    Texture t = Upload(renderer_, surface, whole, fromCache ? &ink : nullptr);
    t.contentKey = key;
    if (t.handle && !fromCache) ToCache(key, surface, t);
    SDL_FreeSurface(surface);
    if (!t.handle)
        Log::Error("\"" + name + "\" could not be made a texture (" + SDL_GetError() +
                   "): the art may be too large for this screen");
    return t;
}

bool TextureCache::Steady(const Key& exactKey) {
    auto [it, fresh] = streaks_.try_emplace(exactKey, Streak{frame_, frame_});
    Streak& s = it->second;
    if (!fresh && s.last < frame_ - 1) s.first = frame_;  // the run was broken: start again
    s.last = frame_;
    return frame_ - s.first >= kSteadyFrames;
}

Texture TextureCache::Art(const std::string& path, Vec2 natural, Vec2 pixels, bool whole) {
    // The larger relative size decides, so neither side is drawn magnified.
    const float scale = std::max(std::fabs(pixels.x) / natural.x, std::fabs(pixels.y) / natural.y);
    const int w = std::max(1, int(std::lround(std::fabs(pixels.x))));
    const int h = std::max(1, int(std::lround(std::fabs(pixels.y))));
    Key key{path, kExact, w, h, whole};
    auto it = entries_.find(key);
    if (it == entries_.end() && (w > kMaxExact || h > kMaxExact || !Steady(key))) {
        const int step = LadderStep(scale * std::max(natural.x, natural.y));
        key = Key{path, step, 0, 0, whole};
        it = entries_.find(key);
    }
    if (it == entries_.end()) {
        const std::string* text = SvgText(path);
        Texture t;
        if (text) {
            const int step = std::get<1>(key);
            const float k =
                step == kExact ? scale : LadderSize(step) / std::max(natural.x, natural.y);
            t = Rasterise(path, *text, std::max(1, int(std::lround(natural.x * k))),
                          std::max(1, int(std::lround(natural.y * k))), whole);
        }
        streaks_.erase(key);
        it = entries_.emplace(key, Entry{t, 0}).first;
    }
    it->second.lastUsed = frame_;
    return it->second.texture;
}

Texture TextureCache::Svg(const std::string& file, Vec2 pixels, bool whole) {
    const std::string path = AssetPath(file);
    const Vec2 natural = Sprite(path).NaturalSize();
    if (natural.x <= 0 || natural.y <= 0) return {};
    return Art(path, natural, pixels, whole);
}

Texture TextureCache::Disc(float diameter, bool whole) {
    return Art(kDiscKey, {64, 64}, {diameter, diameter}, whole);
}

void TextureCache::EndFrame(int keepFrames) {
    ++frame_;
    for (auto it = entries_.begin(); it != entries_.end();) {
        // Failures stay, so a broken file is reported once and not retried every few seconds.
        if (it->second.texture.handle && frame_ - it->second.lastUsed > keepFrames) {
            Release(it->second.texture);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = streaks_.begin(); it != streaks_.end();)
        it = it->second.last < frame_ - 1 ? streaks_.erase(it) : std::next(it);
}

}  // namespace platform
