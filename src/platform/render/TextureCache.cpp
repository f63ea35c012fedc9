#include "platform/render/TextureCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

#include "platform/core/Log.h"
#include "platform/render/AssetPath.h"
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
    SDL_RWops* rw = SDL_RWFromConstMem(svgText.data(), static_cast<int>(svgText.size()));
    SDL_Surface* surface = rw ? IMG_LoadSizedSVG_RW(rw, width, height) : nullptr;
    if (rw) SDL_RWclose(rw);
    if (!surface) {
        Log::Error("\"" + name + "\" could not be rasterised (" + IMG_GetError() +
                   "): check that it is a valid SVG file");
        return {};
    }
    Texture t = Upload(renderer_, surface, whole);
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
