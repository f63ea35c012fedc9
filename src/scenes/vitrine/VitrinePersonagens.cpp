#include <memory>
#include <string>

#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/core/Routine.h"
#include "platform/core/Scene.h"
#include "platform/render/SpriteDisplay.h"
#include "scenes/vitrine/VitrinePartes.h"

using namespace platform;

namespace vitrine {

namespace {

// Pulls a trigger of the animator on its object once, a given time after the scene starts.
class GatilhoProgramado : public Component {
  public:
    std::string gatilho;
    float segundos = 1;

    void Start() override { StartRoutine(Dispara(gatilho, segundos)); }
    LNL_CLONEABLE(GatilhoProgramado)

  private:
    Routine Dispara(std::string nome, float espera) {
        co_await Wait(espera);
        if (auto* a = Obj().Get<Animator>()) a->SetTrigger(nome);
    }
};

std::string Parte(const std::string& quem, const std::string& parte) {
    return "svg/personagem_" + quem + "_" + parte + ".svg";
}

// Neutral mouth until "gatilho_boca_feliz"; then a happy hop of 1.5 s and back.
std::shared_ptr<AnimatorController> Boca(const std::string& quem) {
    auto neutra = std::make_shared<AnimationClip>("neutra");
    neutra->Sprite("boca").Key(0, Parte(quem, "boca_neutra"));
    neutra->SetLength(1);
    auto feliz = std::make_shared<AnimationClip>("feliz");
    feliz->Sprite("boca").Key(0, Parte(quem, "boca_feliz"));
    feliz->ScaleXY("corpo").Key(0, Vec2{1, 1}).Key(0.25, Vec2{1.04f, 0.96f}).Key(0.5, Vec2{1, 1});
    feliz->SetLength(1.5);
    auto c = std::make_shared<AnimatorController>();
    c->AddState("neutra", neutra, /*loop=*/true);
    c->AddState("feliz", feliz);
    c->AddAnyStateTransition("feliz", "gatilho_boca_feliz");
    c->AddExitTransition("feliz", "neutra");
    return c;
}

SceneObject& Personagem(Scene& cena, const std::string& quem, Vec3 onde, bool espelhado) {
    auto& raiz = cena.Create(quem);
    raiz.localPosition = onde;
    if (espelhado) raiz.localScale.x = -1;
    // Back to front, all drawn from the same 240x400 frame.
    const char* partes[] = {"corpo", "maos", "cabeca", "olhos", "boca", "cabelo"};
    int ordem = 0;
    for (const char* p : partes) {
        auto& o = cena.Create(p, &raiz);
        auto& s = o.Add<SpriteDisplay>();
        s.sprite =
            Sprite::WithHeight(Parte(quem, std::string(p) == "boca" ? "boca_neutra" : p), 4.2f);
        s.sprite.pivot = {0.5f, 0};
        s.sortingLayerName = "Personagens";
        s.sortingOrder = ordem++;
    }
    raiz.Add<Animator>().SetController(Boca(quem));
    return raiz;
}

}  // namespace

void MontaPersonagens(Scene& cena) {
    auto& bibo = Personagem(cena, "bibo", {-6.2f, -4.6f}, false);
    bibo.Add<GatilhoProgramado>([](GatilhoProgramado& g) {
        g.gatilho = "gatilho_boca_feliz";
        g.segundos = 1;
    });
    Personagem(cena, "norvina", {6.2f, -4.6f}, true);
}

}  // namespace vitrine
