// The finger on a trash item: sweeping in the launching phase, dragging into a basket in the
// collecting phase, and the basket areas it overlaps.
#include "foundation/Database.h"
#include "match/GameManager.h"
#include "match/Lixo.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/input/Pointer.h"
#include "platform/physics/BoxShape.h"
#include "platform/render/Camera.h"

namespace {

platform::Vec2 PonteiroNoMundo() {
    const auto* camera = platform::Camera::Main();
    return camera ? platform::Pointer::WorldPosition(*camera).XY() : platform::Vec2{};
}

bool EhCesto(const platform::BoxShape& other) {
    return other.Owner() && other.Owner()->CompareTag(Lixo::TAG_CESTO);
}

}  // namespace

void Lixo::OnPointerDown() {
    auto* gm = Driver();
    if (!gm) return;
    // A finger that lands on the item enters it and presses it in the same frame: one touch,
    // one sweep (else a tap would burst a bubble and explode the item at once), and a press
    // whose landing locked the wave's last item still began in the launching phase.
    const bool varridoAgora = quadroDaVarredura_ == platform::Time::FrameCount();
    if (gm->IsMecanicaLancamento() || varridoAgora) {
        isDraggingNoLancamento = true;
        if (!varridoAgora) Varredura();
    } else if (gm->IsMecanicaColeta()) {
        ++deslize_;  // the finger takes it where it is
        offset = Obj().Position().XY() - PonteiroNoMundo();
        if (Database::GetPoderLoja(ItemTipo::CONGELANTE)) gm->auxDedoCongelante = true;
    }
}

void Lixo::OnPointerEnter() {
    Varredura();
}

void Lixo::Varredura() {
    auto* gm = Driver();
    if (!gm || gm->partidaEncerrada || !gm->IsMecanicaLancamento() || !platform::Pointer::IsHeld())
        return;
    for (const auto& membro : *comboList)
        if (membro.Get() == this) return;
    quadroDaVarredura_ = platform::Time::FrameCount();
    if (tipo != Tipo::ORGANICO)
        TravaLixo();
    else if (Database::GetPoderLoja(ItemTipo::BOLHA) && !protecaoUsada)
        CortaBolhaProtetora();
    else
        ExplodeOrganico();
}

void Lixo::OnPointerDrag() {
    auto* gm = Driver();
    if (!gm || !gm->IsMecanicaColeta() || isDraggingNoLancamento) return;
    const auto alvo = PonteiroNoMundo() + offset;
    Obj().SetPosition({alvo.x, alvo.y, 0});
}

void Lixo::OnPointerUp() {
    auto* gm = Driver();
    if (gm && !gm->partidaEncerrada && gm->IsMecanicaColeta() && cestoDeColeta &&
        !isDraggingNoLancamento)
        gm->ExecuteColeta(*this, cestoDeColeta.Get());
    if (Lixo* ultimo = lastInCombo.Get()) ultimo->FinalizaCombo();
    if (gm) gm->auxDedoCongelante = false;
    isDraggingNoLancamento = false;
}

void Lixo::OnTriggerEnter(platform::BoxShape& other) {
    OnTriggerStay(other);
}

void Lixo::OnTriggerStay(platform::BoxShape& other) {
    auto* gm = Driver();
    if (!cestoDeColeta && EhCesto(other) && gm && gm->IsMecanicaColeta())
        cestoDeColeta = other.Owner();
}

void Lixo::OnTriggerExit(platform::BoxShape& other) {
    auto* gm = Driver();
    if (!EhCesto(other) || !gm || !gm->IsMecanicaColeta()) return;
    if (!cestoDeColeta) platform::Log::Warning("Saiu do Collider do CestoDeColeta sem entrar");
    cestoDeColeta = nullptr;
}
