#include "screen/ScaleComponent.h"

#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"

float ScaleComponent::Format(double n) {
    return float(std::round(n * 100) / 100);
}

void ScaleComponent::Awake() {
    escalaOriginal_ = Obj().localScale;
    Mede();
    Scale();
}

void ScaleComponent::Update() {
    if (platform::Engine::Current().ScreenSize() == telaVista_) return;
    Obj().localScale = escalaOriginal_;
    Mede();
    Scale();
}

void ScaleComponent::Mede() {
    telaVista_ = platform::Engine::Current().ScreenSize();
    ratio = telaVista_.y > 0 ? Format(double(telaVista_.x) / telaVista_.y) : 1.f;
}

bool ScaleComponent::IgnoreThisRario() const {
    const float a = float(aspectRatioDefault) / 100.f;
    return ignoreRatioMaior && ratio >= a;
}

void ScaleComponent::Scale() {
    if (IgnoreThisRario() || ratio <= 0) return;
    const float fator = float(aspectRatioDefault) / 100.f / ratio;
    platform::Vec3& s = Obj().localScale;
    if (eixoX) s.x *= fator;
    if (eixoY) s.y *= fator;
    if (eixoZ) s.z *= fator;
}
