#pragma once
/// The background of the selected place (svg/cenario_<name>.svg) behind everything in "Jogo",
/// sized to cover every camera view from the top of the highest to the bottom of the lowest,
/// its ground on the lowest view's bottom edge.
#include "platform/core/Math.h"
#include "platform/core/Scene.h"

namespace platform {
class JsonValue;
}

/// The picture's file for a place (0..5); place 0's for a place outside the list.
const char* ArquivoCenario(int lugar);
platform::SceneObject& BuildCenario(platform::Scene& scene, int lugar, float topo, float base,
                                    float larguraVisivel);
/// Clouds drifting slowly across the sky of an outdoor place, in front of its picture and
/// behind everything else (the HUD above all); nullptr for the canteen, which has a ceiling.
platform::SceneObject* BuildNuvens(platform::Scene& scene, int lugar,
                                   const platform::JsonValue& valores);
