#pragma once
/// The base of every clickable button. A press runs, in this order: the immediate effect
/// (`EventoClique`), a hop that falls back and bounces on the button's resting line under a small
/// gravity until its speed is spent, the button put back exactly where it was, and the final
/// action (`ActionFinishClique`). One lock for the whole program, `isBloqueado`, keeps the game to
/// one button at a time: it is set when a press is accepted and only a final action (or a routine
/// it starts) clears it, so every concrete button must clear it. Presses while it is set are
/// dropped without a sound.
///
/// A press comes through the UI (OnUiPress: the button moves by its velocity in canvas units per
/// frame) or on a touch area (OnPointerDown: it moves by velocity × frame time, in world units).
/// `Init` runs once, when the button first becomes active, before its first press is handled.
/// While a click is under way the button's own pictures are drawn a little darker, so a child
/// sees that the press was taken. A click cut short (its object hidden or destroyed mid-bounce)
/// puts the button back and opens the lock without a final action: otherwise every button of
/// the game would stay dead. While game time is stopped (the pause), the hop runs on real time,
/// so the buttons of a pause panel still settle and act.
#include <vector>

#include "platform/core/Component.h"

#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/render/TintedTarget.h"

class AbstractCliqueBounce : public platform::Component {
  public:
    static inline bool isBloqueado = false;

    bool AnimaAcao() const { return animaAcao; }
    void SetAnimaAcao(bool anima) { animaAcao = anima; }

    void OnUiPress() override;
    void OnPointerDown() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

    /// The final action, run once the bounce has settled and the position is restored.
    virtual void ActionFinishClique() = 0;
    /// The immediate effect, run at the press.
    virtual void EventoClique() = 0;
    /// Set-up, run once before the first press.
    virtual void Init() = 0;

    // The hop's constants; fixed, never set by a scene.
    float force = 2.5f;
    float sleepThreshold = 0.0025f;
    float bounceCooef = 0.6f;
    float gravity = -9.8f;

    float groundPos = 0;
    platform::Vec3 velocity{};
    platform::Vec3 posOrigem{};
    bool isCanvas = false;

  private:
    void StartEffect();
    platform::Routine Bouncy();
    void Termina();
    void Interrompe();
    static float PassoDoSalto();
    void GaranteInit();
    /// Darkens the pictures on the button's own object, or gives them back their colours.
    void MarcaPressionado(bool pressionado);
    /// The unit depth axis of the button in world space.
    platform::Vec3 Frente() const;

    bool animaAcao = true;
    bool iniciado_ = false;
    bool clicando_ = false;
    struct CorGuardada {
        platform::Ref<platform::Component> dono;
        platform::TintedTarget* alvo;
        platform::Color cor;
    };
    std::vector<CorGuardada> coresOriginais_;
};
