#pragma once
/// The same flying items for a bench and its floor: where each starts, how it is thrown, and how
/// it is thrown up again once it falls out of sight (a wave that never ends). Plain numbers only.
#include <cmath>
#include <cstdint>
#include <vector>

namespace bench {

constexpr int kItems = 200;
constexpr float kItemSize = 0.8f;
constexpr float kStepSeconds = 0.02f;
constexpr float kFallenBelow = -6;
// Layers: solid items meet the walls only, trigger items also each other; the full-screen touch
// box meets nothing.
constexpr uint16_t kItemLayerBit = 1u << 1, kWallLayerBit = 1u << 2, kTouchBoxLayerBit = 1u << 3;
constexpr uint16_t ItemMask(bool triggerItems) {
    return triggerItems ? kWallLayerBit | kItemLayerBit : kWallLayerBit;
}

struct Launch {
    float x, y, vx, vy, spinDegrees;
};

inline std::vector<Launch> LaunchPlan() {
    uint32_t seed = 12345;
    auto next = [&] {
        seed = seed * 1664525u + 1013904223u;
        return static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
    };
    std::vector<Launch> plan;
    for (int i = 0; i < kItems; ++i) {
        const float x = -7 + 14 * next();
        plan.push_back(
            {x, -5 + 10 * next(), 2 * next() - 1, 6 + 6 * next(), 360 * (next() - 0.5f)});
    }
    return plan;
}

/// Any number to a place in -7..7, neighbours scattered far apart: relaunches spread over the
/// screen instead of gathering.
inline float Scatter(float v) {
    const float f = v * 3.7f + 1.3f;
    return f - 14 * std::floor((f + 7) / 14);
}

/// The launch of item i that fell out of sight at x.
inline Launch Relaunch(int i, float x) {
    const float nx = Scatter(x + 0.37f * static_cast<float>(i));
    return {nx, -5, Scatter(1.9f * nx) / 7, 10 + 0.3f * static_cast<float>(i % 5), 90};
}

/// The sweeping finger, in window pixels of a 1280x800 screen: left to right and back, 50 frames
/// a round trip, along a slightly tilted line.
inline void FingerAt(int64_t frame, float& x, float& y) {
    const int64_t k = frame % 50;
    const float t = static_cast<float>(k < 25 ? k : 50 - k) / 25.f;
    x = 20 + 1240 * t;
    y = 300 + 200 * t;
}

}  // namespace bench
