#pragma once
/// A flock that crosses the sky now and then: a spawner (FabricaObjetos) fed with the time that
/// passes makes a bird at the left edge of the view every few seconds, at one of a few heights;
/// each bird flaps at its own pace (SpeedRandom), has its own colour (ColorRandom), flies right
/// and is removed once it has left the view (DestroyRenderer).
#include "platform/core/Math.h"

namespace platform {
class Scene;
class SceneObject;
}  // namespace platform

struct Revoada {
    float alturaMin = 2, alturaMax = 4;        // world units
    float intervaloMin = 3, intervaloMax = 7;  // seconds between two birds
    float velocidade = 1.6f;                   // world units per second
    float tamanho = 0.8f;                      // a bird's width, world units
    int maximo = 3;                            // birds in the sky at once
    const char* camada = "Default";
    int ordem = 50;
};

platform::SceneObject& BuildPassaros(platform::Scene& scene, const Revoada& r);
