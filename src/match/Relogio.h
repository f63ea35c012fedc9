#pragma once
/// The pie clock under a locked trash item. Its sector display (the "_Angle" property) shows
/// auxTimeTotal / timeTotal: a full clock at 3.14, an empty one at -3.14. With timeTotal 0 the
/// clock has no time set and never changes its angle. When `autonomo` it advances by itself each
/// frame (up toward timeTotal or down toward 0, overshooting by less than one frame); otherwise
/// its owner drives auxTimeTotal directly (the trash item does, so the clock stops under the
/// freezing power). The sector's own look is put back when the clock is destroyed.
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace platform {
class SectorDisplay;
}

class Relogio : public platform::Component {
  public:
    static constexpr float ANGULO_VAZIO = -3.14f;
    static constexpr float ANGULO_CHEIO = 3.14f;

    /// The display that draws the sector; when unset, the first SectorDisplay on this object.
    platform::Ref<platform::SectorDisplay> spriteAnimacao;
    float timeTotal = 0;
    bool incremetar = false;
    float auxTimeTotal = 0;
    bool autonomo = false;

    void StartTime(float tempoTotal, bool contaParaCima);
    void SetTime(float tempoTotal, bool contaParaCima);
    void Decrementa(float time);
    void Incrementa(float time);
    /// "_Angle" := -3.14 + 6.28 * clamp01(value).
    void UpdateMaterial(float value);
    /// The angle last written (what the clock shows).
    float Angulo() const { return angulo_; }

    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    LNL_CLONEABLE(Relogio)

  private:
    platform::SectorDisplay* Display();
    // The clock's own material is its angle and colour; the sector's previous ones come back
    // at destruction, as a shared material would.
    float angulo_ = ANGULO_CHEIO;
    float auxAngulo_ = 0;
    platform::Color auxCor_{};
    bool guardouMaterial_ = false;
};
