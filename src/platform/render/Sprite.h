#pragma once
/// A sprite: an SVG file with its size in the world and its pivot. A plain value: copy it,
/// compare it, swap it on a display at any time. The file is rasterised when drawn, at the size it
/// takes on the screen, so it is sharp at every pixel density.
///   world size = worldSize when set (one zero component keeps the file's aspect),
///                else the file's own size / pixelsPerUnit.
/// The pivot is the point of the sprite placed at its object's position, (0,0) bottom-left,
/// (1,1) top-right.
#include <string>

#include "platform/core/Math.h"

namespace platform {

struct Sprite {
    std::string file;  // relative to the asset folder ("svg/lixeira.svg") or absolute
    float pixelsPerUnit = 100.f;
    Vec2 worldSize{0, 0};
    Vec2 pivot{0.5f, 0.5f};

    Sprite() = default;
    explicit Sprite(std::string svgFile, float ppu = 100.f)
        : file(std::move(svgFile)), pixelsPerUnit(ppu) {}
    /// A sprite `height` world units tall, keeping the file's aspect.
    static Sprite WithHeight(std::string svgFile, float height);
    static Sprite WithWidth(std::string svgFile, float width);

    /// Art files larger than this are refused with one log line: ours are tens of kilobytes, and
    /// a file of millions of path segments would stall the game while it is rasterised.
    static constexpr size_t kMaxFileBytes = 1 << 20;
    /// The whole file, or nothing with one log line (missing, unreadable or too large).
    static std::string ReadFile(const std::string& path);

    bool Empty() const { return file.empty(); }
    /// The file name without folder and extension ("lixeira"): how scenes look sprites up.
    std::string Name() const;
    /// The file's own width and height (SVG units); {0,0} when it cannot be read (reported once).
    Vec2 NaturalSize() const;
    /// Forgets every file size read so far, and so which files were reported (tests; art
    /// rewritten on disk).
    static void ForgetNaturalSizes();
    Vec2 WorldSize() const;
    /// Width over height of the file; 1 when unknown.
    float Aspect() const;

    bool operator==(const Sprite&) const = default;
};

/// The width and height an SVG document declares (width/height attributes, else its viewBox);
/// {0,0} when the text is not an SVG document.
Vec2 SvgDocumentSize(const std::string& svgText);

}  // namespace platform
