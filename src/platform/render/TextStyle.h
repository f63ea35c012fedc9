#pragma once
/// How a text is placed and decorated; shared by UI texts and world texts.
#include "platform/core/Math.h"

namespace platform {

/// Where the text block sits inside its box (and each line inside the block).
enum class TextAlign {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

/// 0 left, 0.5 centre, 1 right.
inline float HorizontalFactor(TextAlign a) {
    return static_cast<int>(a) % 3 * 0.5f;
}
/// 0 top, 0.5 middle, 1 bottom (downwards, as text runs).
inline float VerticalFactor(TextAlign a) {
    return static_cast<int>(a) / 3 * 0.5f;
}

struct TextOutline {
    bool enabled = false;
    Color color = Color::Black();
    float width = 2.f;  // in the text's own units (canvas units for UI, world units for world text)
};

struct TextShadow {
    bool enabled = false;
    Color color{0, 0, 0, 0.5f};
    Vec2 offset{2, -2};  // in the text's own units, y up
};

}  // namespace platform
