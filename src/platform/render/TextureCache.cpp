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
constexpr const char* kDiscKey = "(disc)";

}  // namespace

TextureCache::~TextureCache() {
    for (auto& [key, e] : entries_)
        if (e.texture.handle) SDL_DestroyTexture(e.texture.handle);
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
    auto it = svgTexts_.find(path);
    if (it == svgTexts_.end()) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        if (in) text << in.rdbuf();
        it = svgTexts_.emplace(path, text.str()).first;
        if (it->second.empty())
            Log::Error("sprite file \"" + path +
                       "\" cannot be read: check the name, or run the build to copy the art");
    }
    return it->second.empty() ? nullptr : &it->second;
}

Texture TextureCache::Rasterise(const std::string& key, const std::string& svgText, int width,
                                int height) {
    SDL_RWops* rw = SDL_RWFromConstMem(svgText.data(), static_cast<int>(svgText.size()));
    SDL_Surface* surface = rw ? IMG_LoadSizedSVG_RW(rw, width, height) : nullptr;
    if (rw) SDL_RWclose(rw);
    if (!surface) {
        Log::Error("\"" + key + "\" could not be rasterised (" + IMG_GetError() +
                   "): check that it is a valid SVG file");
        return {};
    }
    Texture t;
    t.handle = SDL_CreateTextureFromSurface(renderer_, surface);
    t.width = surface->w;
    t.height = surface->h;
    SDL_FreeSurface(surface);
    if (t.handle) {
        SDL_SetTextureBlendMode(t.handle, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(t.handle, SDL_ScaleModeLinear);
    }
    return t;
}

Texture TextureCache::Svg(const std::string& file, Vec2 pixels) {
    const std::string path = AssetPath(file);
    const Sprite probe(path);
    const Vec2 natural = probe.NaturalSize();
    if (natural.x <= 0 || natural.y <= 0) return {};
    // The larger relative size decides, so neither side is drawn magnified.
    const float scale = std::max(std::fabs(pixels.x) / natural.x, std::fabs(pixels.y) / natural.y);
    const int step = LadderStep(scale * std::max(natural.x, natural.y));
    auto key = std::make_tuple(path, step);
    auto it = entries_.find(key);
    if (it == entries_.end()) {
        const std::string* text = SvgText(path);
        Texture t;
        if (text) {
            const float longSide = LadderSize(step);
            const float k = longSide / std::max(natural.x, natural.y);
            t = Rasterise(path, *text, std::max(1, int(std::lround(natural.x * k))),
                          std::max(1, int(std::lround(natural.y * k))));
        }
        it = entries_.emplace(key, Entry{t, 0}).first;
    }
    it->second.lastUsed = frame_;
    return it->second.texture;
}

Texture TextureCache::Disc(float diameter) {
    const int step = LadderStep(diameter);
    auto key = std::make_tuple(std::string(kDiscKey), step);
    auto it = entries_.find(key);
    if (it == entries_.end()) {
        const int size = static_cast<int>(LadderSize(step));
        static const std::string svg =
            "<svg xmlns='http://www.w3.org/2000/svg' width='64' height='64' viewBox='0 0 64 64'>"
            "<circle cx='32' cy='32' r='32' fill='#ffffff'/></svg>";
        it = entries_.emplace(key, Entry{Rasterise(kDiscKey, svg, size, size), 0}).first;
    }
    it->second.lastUsed = frame_;
    return it->second.texture;
}

void TextureCache::EndFrame(int keepFrames) {
    ++frame_;
    for (auto it = entries_.begin(); it != entries_.end();) {
        // Failures stay, so a broken file is reported once and not retried every few seconds.
        if (it->second.texture.handle && frame_ - it->second.lastUsed > keepFrames) {
            SDL_DestroyTexture(it->second.texture.handle);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace platform
