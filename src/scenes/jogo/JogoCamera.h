#pragma once
/// The match camera with its CameraManager: an animator whose three triggers glide the camera
/// between the views (world centres), and the black backdrop "fundo_preto" in front of the
/// world (behind the tutorial), inactive at start. The camera starts at the start/end view.
#include "platform/core/Math.h"
#include "platform/core/Scene.h"

class CameraManager;

struct VistasDaCamera {
    platform::Vec2 cima{0, 3.2f};    // launching view: items fly
    platform::Vec2 centro{0, 0};     // collecting view: characters with baskets
    platform::Vec2 baixo{0, -3.2f};  // start / end view
    float tamanho = 5.f;             // orthographic half height
    float duracao = 0.8f;            // seconds of each glide
};

CameraManager& BuildCameraDoJogo(platform::Scene& scene, const VistasDaCamera& vistas = {});
