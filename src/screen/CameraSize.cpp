#include "screen/CameraSize.h"

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"

using platform::Vec2;

float CameraSize::TamanhoOrtografico(float potencia, Vec2 tela) {
    if (tela.x <= 0 || tela.y <= 0) return potencia;
    return potencia / (tela.x / tela.y);
}

void CameraSize::Awake() {
    Ajusta();
}

void CameraSize::Update() {
    if (platform::Engine::Current().ScreenSize() != telaVista_) Ajusta();
}

void CameraSize::Ajusta() {
    telaVista_ = platform::Engine::Current().ScreenSize();
    if (auto* camera = Obj().Get<platform::Camera>())
        camera->orthographicSize = TamanhoOrtografico(potencia, telaVista_);
}
