#pragma once
/// Rasterised art for one renderer: each SVG at the sizes it is drawn at, rounded up on a ladder
/// of sizes a quarter octave apart, so a sprite drawn at a steady size is rasterised once and an
/// animated scale touches only a few sizes. Entries unused for a while are dropped.
#include <cstdint>
#include <map>
#include <string>
#include <tuple>

#include "platform/core/Math.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace platform {

struct Texture {
    SDL_Texture* handle = nullptr;
    int width = 0, height = 0;
};

class TextureCache {
  public:
    explicit TextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    /// The SVG file (asset-relative or absolute) rasterised at least `pixels` large; an empty
    /// texture when the file cannot be read or decoded (reported once per file).
    Texture Svg(const std::string& file, Vec2 pixels);
    /// A white, anti-aliased disc at least `diameter` pixels wide.
    Texture Disc(float diameter);
    /// Drops what the last `keepFrames` frames (ten seconds at 60 per second) did not use.
    void EndFrame(int keepFrames = 600);
    size_t Count() const { return entries_.size(); }

    /// The ladder step at or above `pixels` (exposed for tests).
    static int LadderStep(float pixels);
    static float LadderSize(int step);

  private:
    Texture Rasterise(const std::string& key, const std::string& svgText, int width, int height);
    const std::string* SvgText(const std::string& path);

    struct Entry {
        Texture texture;
        int64_t lastUsed = 0;
    };
    SDL_Renderer* renderer_;
    std::map<std::tuple<std::string, int>, Entry> entries_;
    std::map<std::string, std::string> svgTexts_;  // file contents, "" when unreadable
    int64_t frame_ = 0;
};

}  // namespace platform
