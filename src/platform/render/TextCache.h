#pragma once
/// Fonts, text layouts and rasterised text runs for one renderer. A layout breaks a marked-up
/// text into lines (wrapping at spaces when asked) and each line into runs of one colour and
/// weight; runs are rasterised white once and tinted when drawn. Unused entries are dropped.
#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/TextureCache.h"

typedef struct _TTF_Font TTF_Font;

namespace platform {

struct TextRequest;

struct TextLayout {
    struct Run {
        std::string text;
        Color color;  // the tag colour when `tagged`
        bool tagged = false;
        bool bold = false;
        float x = 0;  // from the line's start, pixels
        float width = 0;
    };
    struct Line {
        std::vector<Run> runs;
        float width = 0;  // without trailing spaces
        float y = 0;      // top of the line from the block's top
    };
    std::vector<Line> lines;
    Vec2 size;  // the block: widest line, and the height of all lines
};

class TextCache {
  public:
    TextCache(SDL_Renderer* renderer, std::string fontDirectory);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    /// The layout of `request` at its pixel size, wrapping at `wrapWidth` pixels when it wraps;
    /// nullptr when the font cannot be opened (reported once).
    const TextLayout* Layout(const TextRequest& request, float wrapWidth);
    /// One run rasterised opaque in `rgb` (0xRRGGBB); `outline` pixels of stroke when non-zero.
    /// Runs are made in their colour, not tinted when drawn: the software renderer blits an
    /// untinted texture several times faster.
    Texture Run(const std::string& text, int pixelSize, bool bold, int outline, uint32_t rgb);
    void EndFrame(int keepFrames = 300);

    static constexpr const char* kDefaultFontDirectory = "/usr/share/fonts/opentype/comic-neue";

  private:
    TTF_Font* Font(int pixelSize, bool bold, int outline);
    float Measure(const std::string& text, int pixelSize, bool bold);
    TextLayout Build(const TextRequest& request, int pixelSize, float wrapWidth);

    SDL_Renderer* renderer_;
    std::string fontDirectory_;
    std::map<std::tuple<int, bool, int>, TTF_Font*> fonts_;
    struct LayoutEntry {
        TextLayout layout;
        int64_t lastUsed = 0;
    };
    std::map<std::string, LayoutEntry> layouts_;
    struct RunEntry {
        Texture texture;
        int64_t lastUsed = 0;
    };
    std::map<std::tuple<std::string, int, bool, int, uint32_t>, RunEntry> runs_;
    bool fontReported_ = false;
    int64_t frame_ = 0;
};

}  // namespace platform
