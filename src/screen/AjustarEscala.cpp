#include "screen/AjustarEscala.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"

using platform::SceneObject;
using platform::Vec3;

void AjusteDeTela::Awake() {
    Aplica();
}

void AjusteDeTela::Update() {
    if (platform::Engine::Current().ScreenSize() != telaVista_) Aplica();
}

void AjusteDeTela::Aplica() {
    telaVista_ = platform::Engine::Current().ScreenSize();
    const auto* camera = platform::Camera::Main();
    const float r =
        camera ? camera->Aspect() : (telaVista_.y > 0 ? telaVista_.x / telaVista_.y : 1.f);
    const bool dentro = aspectRatioMin <= r && r <= aspectRatioMax;
    const size_t n = std::min(
        {size_t(std::max(quantidadeItensParaEscalar, 0)), objetos.size(), Valores().size()});
    const bool primeiraVez = originais_.empty();
    if (primeiraVez) originais_.resize(n);
    for (size_t i = 0; i < n; ++i) {
        SceneObject* o = objetos[i].Get();
        if (!o) continue;
        Vec3& alvo = Alvo(*o);
        if (primeiraVez) originais_[i] = alvo;
        alvo = dentro ? Valores()[i] : originais_[i];
    }
}

Vec3& AjustarEscala::Alvo(SceneObject& objeto) const {
    return objeto.localScale;
}

Vec3& AjustarPosicao::Alvo(SceneObject& objeto) const {
    return objeto.localPosition;
}
