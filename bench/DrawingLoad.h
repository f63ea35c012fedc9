#pragma once
/// The same drawing load for a bench and its floor: 200 sprites from ten SVG files, 30 lines of
/// text and one trail behind a point circling the screen, on a 1280x800 frame (a view 16 units
/// wide, 80 pixels per unit). Plain numbers only.
#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace bench {

constexpr int kWidth = 1280, kHeight = 800;
constexpr float kPixelsPerUnit = 80;
constexpr int kSprites = 200, kTexts = 30;
constexpr float kSpriteHeight = 0.8f;  // world units: 64 pixels
constexpr float kFontPixels = 24;
constexpr float kTrailSeconds = 0.5f, kTrailWidth = 0.3f;
constexpr double kFrameSeconds = 1.0 / 60;

inline const std::array<const char*, 10>& SpriteFiles() {
    static const std::array<const char*, 10> files{
        "svg/lixo_garrafa_pet.svg",   "svg/lixo_lata_refri.svg",   "svg/lixo_saco_papel.svg",
        "svg/lixo_garrafa_vidro.svg", "svg/lixo_casca_banana.svg", "svg/lixo_miolo_maca.svg",
        "svg/lixo_pote_iogurte.svg",  "svg/lixo_tampinha.svg",     "svg/lixo_frasco_perfume.svg",
        "svg/lixo_espinha_peixe.svg"};
    return files;
}

struct SpritePlace {
    int file;
    float x, y, degrees;  // world units, counter-clockwise
};

inline std::vector<SpritePlace> SpritePlaces() {
    std::vector<SpritePlace> out;
    uint32_t seed = 2024;
    auto next = [&] {
        seed = seed * 1664525u + 1013904223u;
        return static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
    };
    for (int i = 0; i < kSprites; ++i) {
        const float x = -7.5f + 15 * next(), y = -4.5f + 9 * next();
        out.push_back({i % 10, x, y, i % 2 ? 360 * next() : 0.f});
    }
    return out;
}

inline std::string TextLine(int i) {
    return "Linha " + std::to_string(i + 1) + ": cada lixo no seu lugar";
}
/// Top-left corner of a text line, in pixels from the frame's top-left.
inline void TextCorner(int i, float& x, float& y) {
    x = 20.f + float(i % 3) * 420.f;
    y = 20.f + float(i / 3) * 70.f;
}

/// Where the trail's point is at a time: a circle of 3 units once every 2 seconds.
inline void TrailPoint(double seconds, float& x, float& y) {
    const double a = 3.14159265358979 * seconds;
    x = 3 * float(std::cos(a));
    y = 3 * float(std::sin(a));
}

}  // namespace bench
