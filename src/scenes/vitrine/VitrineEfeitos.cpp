#include <cmath>

#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/render/ParticleEmitter.h"
#include "platform/render/ShapeDisplay.h"
#include "platform/render/TrailDrawer.h"
#include "scenes/vitrine/VitrinePartes.h"

using namespace platform;

namespace vitrine {

namespace {

// Moves its object along a figure of eight, as a finger sweeping the screen would.
class OitoNoAr : public Component {
  public:
    Vec2 centro{0, 1};
    Vec2 amplitude{3.2f, 1.1f};
    float periodo = 2.4f;  // seconds per figure

    void Awake() override { Posiciona(0); }
    void Update() override { Posiciona(Time::Now()); }
    LNL_CLONEABLE(OitoNoAr)

  private:
    void Posiciona(double t) {
        const double fase = 2 * 3.14159265358979 * t / periodo;
        Obj().localPosition.x = centro.x + amplitude.x * float(std::sin(fase));
        Obj().localPosition.y = centro.y + amplitude.y * float(std::sin(2 * fase));
    }
};

void MontaRastro(Scene& cena) {
    auto& ponta = cena.Create("rabisco");
    ponta.Add<OitoNoAr>();
    auto& rastro = ponta.Add<TrailDrawer>();
    rastro.time = 0.6f;
    rastro.startWidth = 0.32f;
    rastro.endWidth = 0.04f;
    rastro.startColor = Color::Rgb(255, 152, 0);
    rastro.endColor = Color::Rgb(255, 235, 59, 0);
    rastro.minVertexDistance = 0.03f;
    rastro.sortingLayerName = "Frente";
    auto& dedo = ponta.Add<ShapeDisplay>();
    dedo.shape = ShapeKind::Circle;
    dedo.size = {0.36f, 0.36f};
    dedo.color = Color::White();
    dedo.sortingLayerName = "Frente";
    dedo.sortingOrder = 1;
}

// Stars bursting from a point every two seconds, falling as they fade.
void MontaEstrelas(Scene& cena) {
    auto& o = cena.Create("estrelas");
    o.localPosition = {-2.6f, 2.2f};
    auto& e = o.Add<ParticleEmitter>();
    e.duration = 3;
    e.rateOverTime = 0;
    e.bursts = {{0, 24}};
    e.startLifetime = {2.4f, 2.9f};
    e.startSpeed = {1.2f, 2.6f};
    e.startSize = {0.35f, 0.55f};
    e.endSizeFactor = 0.7f;
    e.startColorA = Color::Rgb(255, 235, 59);
    e.startColorB = Color::Rgb(255, 112, 67);
    e.gravity = {0, -3.5f};
    e.sprite = Sprite("svg/ui_estrela.svg");
    e.sortingLayerName = "Frente";
}

}  // namespace

void MontaEfeitos(Scene& cena) {
    MontaRastro(cena);
    MontaEstrelas(cena);
}

}  // namespace vitrine
