#include "toolkit/AbstractCliqueBounce.h"

#include <cmath>
#include <numbers>

#include "foundation/Ajustes.h"
#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/render/Canvas.h"
#include "platform/render/SpriteDisplay.h"
#include "platform/render/UiImage.h"
#include "toolkit/AplicaAjustes.h"

using platform::Vec3;

namespace {

// How much darker a button's pictures are drawn while its click runs.
constexpr float kEscurecer = 0.82f;

// A UI press moves per frame only when the scene's main canvas draws straight over the screen.
// Every canvas of ours is such an overlay, so a canvas found under the tag keeps it true; a
// tagged object without a canvas is a canvas placed in the world, which moves per second.
bool CanvasSobreposto() {
    if (!platform::Engine::HasCurrent()) return true;
    platform::SceneObject* principal = platform::Engine::Current().FindWithTag("MainCanvas");
    if (!principal) return true;
    return principal->Get<platform::Canvas>() != nullptr;
}

Vec3 RotacionaEuler(Vec3 v, Vec3 grausEuler) {
    // Turned about z, then x, then y: the order the scene's Euler angles are given in.
    const float k = std::numbers::pi_v<float> / 180.f;
    const float cz = std::cos(grausEuler.z * k), sz = std::sin(grausEuler.z * k);
    v = {v.x * cz - v.y * sz, v.x * sz + v.y * cz, v.z};
    const float cx = std::cos(grausEuler.x * k), sx = std::sin(grausEuler.x * k);
    v = {v.x, v.y * cx - v.z * sx, v.y * sx + v.z * cx};
    const float cy = std::cos(grausEuler.y * k), sy = std::sin(grausEuler.y * k);
    return {v.x * cy + v.z * sy, v.y, -v.x * sy + v.z * cy};
}

}  // namespace

void AbstractCliqueBounce::Start() {
    GaranteInit();
}

void AbstractCliqueBounce::GaranteInit() {
    if (iniciado_) return;
    iniciado_ = true;
    Init();
}

void AbstractCliqueBounce::OnUiPress() {
    isCanvas = CanvasSobreposto();
    if (isBloqueado) return;
    StartEffect();
}

void AbstractCliqueBounce::OnPointerDown() {
    isCanvas = false;
    if (isBloqueado) return;
    StartEffect();
}

Vec3 AbstractCliqueBounce::Frente() const {
    Vec3 frente{0, 0, 1};
    for (const platform::SceneObject* o = &Obj(); o; o = o->Parent())
        frente = RotacionaEuler(frente, o->localEuler);
    const float comprimento = frente.Length();
    return comprimento > 0 ? frente / comprimento : Vec3{0, 0, 1};
}

void AbstractCliqueBounce::StartEffect() {
    GaranteInit();
    isBloqueado = true;
    groundPos = Obj().localPosition.y;
    posOrigem = Obj().localPosition;
    const Vec3 impulso = Frente() * platform::Random::Range(0.5f, 1.5f);
    // With the player's reduced motion, a smaller hop: the press is still seen.
    velocity = {impulso.x, Ajustes::MovimentoReduzido() ? force * SALTO_CALMO : force, 0.1f};
    StartRoutine(Bouncy());
}

platform::Routine AbstractCliqueBounce::Bouncy() {
    clicando_ = true;
    MarcaPressionado(true);
    EventoClique();
    if (!animaAcao) {
        Termina();
        co_return;
    }
    platform::SceneObject& obj = Obj();
    for (;;) {
        const float v2 =
            velocity.x * velocity.x + velocity.y * velocity.y + velocity.z * velocity.z;
        if (v2 <= sleepThreshold) break;
        const float dt = PassoDoSalto();
        if (obj.localPosition.y > groundPos) velocity.y += gravity * dt;
        obj.SetPosition(obj.Position() + (isCanvas ? velocity : velocity * dt));
        if (obj.localPosition.y <= groundPos) {
            obj.localPosition.y = groundPos;
            velocity.y = -velocity.y;
            velocity = velocity * bounceCooef;
        }
        co_await platform::NextFrame();
    }
    Termina();
}

// A button pressed while the game is paused (time scale 0: the pause panel's own buttons) would
// never fall back with scaled time, and would hold the click lock for ever: its hop goes on the
// real frame time then.
float AbstractCliqueBounce::PassoDoSalto() {
    return platform::Time::TimeScale() > 0 ? platform::Time::DeltaTime()
                                           : platform::Time::UnscaledDeltaTime();
}

void AbstractCliqueBounce::Termina() {
    clicando_ = false;
    Obj().localPosition = posOrigem;
    MarcaPressionado(false);
    ActionFinishClique();
}

void AbstractCliqueBounce::OnDisable() {
    Interrompe();
}

void AbstractCliqueBounce::OnDestroy() {
    Interrompe();
}

void AbstractCliqueBounce::Interrompe() {
    if (!clicando_) return;
    clicando_ = false;
    if (Owner()) Obj().localPosition = posOrigem;
    MarcaPressionado(false);
    isBloqueado = false;
}

void AbstractCliqueBounce::MarcaPressionado(bool pressionado) {
    if (!pressionado) {
        for (const CorGuardada& guardada : coresOriginais_)
            if (guardada.dono) guardada.alvo->color = guardada.cor;
        coresOriginais_.clear();
        return;
    }
    auto guarda = [this](platform::Component* dono, platform::TintedTarget* alvo) {
        coresOriginais_.push_back({dono, alvo, alvo->color});
        alvo->color = {alvo->color.r * kEscurecer, alvo->color.g * kEscurecer,
                       alvo->color.b * kEscurecer, alvo->color.a};
    };
    for (auto* imagem : Obj().GetAll<platform::UiImage>()) guarda(imagem, imagem);
    for (auto* sprite : Obj().GetAll<platform::SpriteDisplay>()) guarda(sprite, sprite);
}
