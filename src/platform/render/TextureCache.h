#pragma once
/// Rasterised art for one renderer. A sprite drawn at one size for a few frames in a row is
/// rasterised at exactly that size, so it is copied pixel for pixel; sizes that keep changing
/// (an animated scale) use a ladder of sizes a quarter octave apart, rounded up, so that only a
/// few are rasterised and each is scaled down a little when drawn. Textures hold only the art's
/// ink (see Texture), unless asked whole (for textured triangles, whose uvs span the image).
/// Entries unused for a while are dropped.
#include <cstdint>
#include <map>
#include <string>
#include <tuple>

#include "platform/core/Math.h"
#include "platform/render/Texture.h"

struct SDL_Renderer;

namespace platform {

class TextureCache {
  public:
    explicit TextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    /// The SVG file (asset-relative or absolute) rasterised for drawing `pixels` large; an empty
    /// texture when the file cannot be read or decoded (reported once per file).
    Texture Svg(const std::string& file, Vec2 pixels, bool whole = false);
    /// A white, anti-aliased disc for drawing `diameter` pixels wide.
    Texture Disc(float diameter, bool whole = false);
    /// Drops what the last `keepFrames` frames (ten seconds at 60 per second) did not use.
    void EndFrame(int keepFrames = 600);
    size_t Count() const { return entries_.size(); }

    /// The ladder step at or above `pixels` (exposed for tests).
    static int LadderStep(float pixels);
    static float LadderSize(int step);
    /// Frames in a row a sprite keeps one size before it is rasterised at exactly that size.
    static constexpr int kSteadyFrames = 10;

  private:
    // (file, ladder step or kExact, exact width, exact height, whole)
    using Key = std::tuple<std::string, int, int, int, bool>;
    struct Entry {
        Texture texture;
        int64_t lastUsed = 0;
    };
    struct Streak {
        int64_t first = 0, last = 0;
    };
    Texture Art(const std::string& path, Vec2 natural, Vec2 pixels, bool whole);
    bool Steady(const Key& exactKey);
    Texture Rasterise(const std::string& name, const std::string& svgText, int width, int height,
                      bool whole);
    const std::string* SvgText(const std::string& path);

    SDL_Renderer* renderer_;
    std::map<Key, Entry> entries_;
    std::map<Key, Streak> streaks_;                // exact sizes asked for, frames in a row
    std::map<std::string, std::string> svgTexts_;  // file contents, "" when unreadable
    int64_t frame_ = 0;
};

}  // namespace platform
