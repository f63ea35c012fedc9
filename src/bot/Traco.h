#pragma once
/// The geometry of a stroke on the glass, in pixels: how near a straight finger move passes a
/// point, and which way to step toward an aim without passing over any area to avoid. Pure
/// functions, so that the rules of a safe stroke are tested on their own.
#include <optional>
#include <vector>

#include "platform/core/Math.h"

/// An area the finger must not cross: everything within `raio` of the stretch from `de` to `ate`
/// (an organic item, grown by a safety margin, along the way it is about to fly).
struct Perigo {
    platform::Vec2 de, ate;
    float raio = 0;
};

/// Shortest distance from `p` to the segment a..b.
float DistanciaAoSegmento(platform::Vec2 p, platform::Vec2 a, platform::Vec2 b);
/// Shortest distance between the segments a..b and c..d.
float DistanciaEntreSegmentos(platform::Vec2 a, platform::Vec2 b, platform::Vec2 c,
                              platform::Vec2 d);
/// Whether the straight move a..b stays clear of every danger.
bool TrechoLivre(platform::Vec2 a, platform::Vec2 b, const std::vector<Perigo>& perigos);
/// Where the finger at `dedo` goes next on its way to `alvo`, moving at most `passo` pixels:
/// straight when that and the stretch after it are clear, else the clear heading that turns
/// least from the straight one (up to 150 degrees either side); none when every way is blocked
/// or the finger already stands in danger. A finger that reaches the aim stops on it.
std::optional<platform::Vec2> ProximoPasso(platform::Vec2 dedo, platform::Vec2 alvo, float passo,
                                           const std::vector<Perigo>& perigos);
