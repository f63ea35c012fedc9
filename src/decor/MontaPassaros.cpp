#include "decor/MontaPassaros.h"

#include <memory>

#include "decor/ColorRandom.h"
#include "decor/DestroyRenderer.h"
#include "decor/FabricaObjetos.h"
#include "decor/SpeedRandom.h"
#include "platform/anim/AnimationClip.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteDisplay.h"

using platform::SceneObject;

namespace {

constexpr const char* ASA_CIMA = "svg/passaro_asa_cima.svg";
constexpr const char* ASA_BAIXO = "svg/passaro_asa_baixo.svg";

std::shared_ptr<const platform::AnimatorController> Bater() {
    auto clip = std::make_shared<platform::AnimationClip>("bater");
    clip->Sprite("").Key(0, ASA_CIMA).Key(0.16, ASA_BAIXO).Key(0.32, ASA_CIMA);
    auto c = std::make_shared<platform::AnimatorController>();
    c->AddState("voando", clip, true);
    c->Validate();
    return c;
}

// Flies to the right at its own speed, on game time.
class Voo : public platform::Component {
  public:
    float velocidade = 1.6f;
    void Update() override { Obj().localPosition.x += velocidade * platform::Time::DeltaTime(); }
    LNL_CLONEABLE(Voo)
};

// Feeds the spawner with the time that passes, to create at the view's left edge.
class Relogio : public platform::Component {
  public:
    float margem = 1;
    void Update() override {
        const auto* camera = platform::Camera::Main();
        if (!camera) return;
        const float esquerda = camera->ViewRect().x - margem;
        Obj().Get<FabricaObjetos>()->AddValorX(platform::Time::DeltaTime(), esquerda);
    }
    LNL_CLONEABLE(Relogio)
};

}  // namespace

SceneObject& BuildPassaros(platform::Scene& scene, const Revoada& r) {
    auto& revoada = scene.Create("Passaros");
    auto& fabrica = revoada.Add<FabricaObjetos>([&](FabricaObjetos& f) {
        f.maxItensVivosAoMesmoTempo = r.maximo;
        f.valorMinimoCriarGO = r.intervaloMin;
        f.valorMaximoCriarGO = r.intervaloMax;
        for (int i = 0; i <= 4; ++i)
            f.posicoesYCriarObjeto.push_back(r.alturaMin + (r.alturaMax - r.alturaMin) * i / 4.f);
        f.posicoesZCriarObjeto = {0};
    });
    const auto bater = Bater();
    fabrica.modelosGOs.push_back(
        {"Passaro", [r, bater](SceneObject& o) {
             o.Add<platform::SpriteDisplay>([&](platform::SpriteDisplay& d) {
                 d.sprite = platform::Sprite::WithWidth(ASA_CIMA, r.tamanho);
                 d.sortingLayerName = r.camada;
                 d.sortingOrder = r.ordem;
             });
             o.Add<platform::Animator>().SetController(bater);
             o.Add<SpeedRandom>([](SpeedRandom& s) {
                 s.min = 0.7f;
                 s.max = 1.3f;
             });
             o.Add<ColorRandom>([](ColorRandom& c) {
                 c.randomSprite = true;
                 c.listCores = {
                     platform::Color::Rgb(255, 255, 255), platform::Color::Rgb(255, 224, 178),
                     platform::Color::Rgb(200, 230, 255), platform::Color::Rgb(255, 205, 210)};
             });
             o.Add<Voo>().velocidade = r.velocidade;
             o.Add<DestroyRenderer>();
         }});
    revoada.Add<Relogio>();
    return revoada;
}
