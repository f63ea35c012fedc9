#pragma once
/// A copy of a drawn frame: 8-bit RGBA pixels, rows from the top. Tests probe colours in it.
#include <cstdint>
#include <vector>

#include "platform/core/Math.h"

namespace platform {

struct Rgba8 {
    uint8_t r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Rgba8&) const = default;
};

struct FrameImage {
    int width = 0, height = 0;
    std::vector<Rgba8> pixels;

    /// The pixel at (x, y) from the top-left corner; transparent black outside the frame.
    Rgba8 At(int x, int y) const {
        if (x < 0 || y < 0 || x >= width || y >= height) return {};
        return pixels[size_t(y) * size_t(width) + size_t(x)];
    }
    /// Whether the pixel is within `tolerance` (per channel, 0..255) of `c` (alpha ignored).
    bool Near(int x, int y, Color c, int tolerance = 8) const {
        const Rgba8 p = At(x, y);
        auto close = [&](uint8_t v, float f) {
            const int want = int(f * 255.f + 0.5f);
            return v >= want - tolerance && v <= want + tolerance;
        };
        return close(p.r, c.r) && close(p.g, c.g) && close(p.b, c.b);
    }
};

}  // namespace platform
