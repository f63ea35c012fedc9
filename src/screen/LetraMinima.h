#pragma once
/// The smallest text a screen may draw: 16 pixels on the smallest phone the game is made for
/// (800x480, whose canvas draws 0.6 pixels a canvas unit), so 27 canvas units. Screens whose
/// layout asks for less (captions, labels) are raised to it.
#include <algorithm>

constexpr float LETRA_MINIMA_PIXELS = 16;
constexpr float LETRA_MINIMA = 27;  // canvas units

inline float Legivel(float fonteCanvas) {
    return std::max(fonteCanvas, LETRA_MINIMA);
}
