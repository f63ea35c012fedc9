#pragma once
/// The lessons of "Jogo" (scenes/licoes.json): the card after a wrong basket over the match,
/// the strip of the most confused item on the results panel `resultados` (in the box of its
/// educational message),
/// and the listener that counts every item's end and keeps the place's history.
#include "platform/core/Scene.h"

class LicoesDaPartida;

LicoesDaPartida& BuildLicoes(platform::Scene& scene, platform::SceneObject& canvas,
                             platform::SceneObject& resultados);
