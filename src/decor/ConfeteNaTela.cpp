#include "decor/ConfeteNaTela.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/device/QualitySettings.h"
#include "platform/render/UiImage.h"
#include "platform/render/UiRect.h"

void ConfeteNaTela::CriaPecas() {
    auto& engine = platform::Engine::Current();
    // Fewer pieces at the low quality levels, as the particle emitters make.
    const float parte = platform::QualitySettings::ParticleShare();
    const int n = parte < 1 ? std::max(1, int(std::lround(float(quantidade) * parte))) : quantidade;
    for (int i = static_cast<int>(Obj().Children().size()); i < n; ++i) {
        auto& peca = engine.Create("confete", &Obj());
        peca.Add<platform::UiRect>().Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f},
                                         {tamanho, tamanho});
        peca.Add<platform::UiImage>([&](platform::UiImage& img) {
            if (!pecas.empty()) img.sprite = pecas[static_cast<size_t>(i) % pecas.size()];
            img.color = cores.empty() ? platform::Color::White()
                                      : cores[static_cast<size_t>(i) % cores.size()];
            img.preserveAspect = true;
            img.raycastTarget = false;
        });
    }
}

void ConfeteNaTela::OnEnable() {
    CriaPecas();
    estado_.clear();
    for (auto* peca : Obj().Children()) {
        // Mostly upwards, fanned out, so the burst reads as "out of the gift".
        const float angulo = platform::Random::Range(20.f, 160.f) * platform::kPi / 180.f;
        const float v = platform::Random::Range(velocidade.x, velocidade.y);
        estado_.push_back(
            {{std::cos(angulo) * v, std::sin(angulo) * v}, platform::Random::Range(-540.f, 540.f)});
        peca->localPosition = {0, 0, 0};
        peca->localEuler = {0, 0, platform::Random::Range(0.f, 360.f)};
        peca->SetActive(true);
    }
    tempo_ = 0;
    voando_ = true;
}

void ConfeteNaTela::Update() {
    if (!voando_) return;
    const float dt = platform::Time::DeltaTime();
    tempo_ += dt;
    const auto& filhos = Obj().Children();
    const float alfa = std::clamp(1.f - (tempo_ - duracao * 0.6f) / (duracao * 0.4f), 0.f, 1.f);
    for (size_t i = 0; i < filhos.size() && i < estado_.size(); ++i) {
        Peca& p = estado_[i];
        p.velocidade.y += gravidade * dt;
        platform::SceneObject& o = *filhos[i];
        o.localPosition.x += p.velocidade.x * dt;
        o.localPosition.y += p.velocidade.y * dt;
        o.localEuler.z += p.giro * dt;
        if (auto* img = o.Get<platform::UiImage>()) img->color.a = alfa;
    }
    if (tempo_ < duracao) return;
    voando_ = false;
    for (auto* filho : filhos) filho->SetActive(false);
}
