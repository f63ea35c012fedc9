// The finger on a trash item: sweeping in the launching phase, dragging into a basket in the
// collecting phase, and the basket areas it overlaps.
#include "foundation/Database.h"
#include "match/GameManager.h"
#include "match/Lixo.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/input/InputSystem.h"
#include "platform/physics/BoxShape.h"
#include "platform/render/Camera.h"

namespace {

bool PonteiroPressionado() {
    const auto* input = platform::InputSystem::Current();
    return input && input->State().held;
}

platform::Vec2 PonteiroNoMundo() {
    const auto* input = platform::InputSystem::Current();
    const auto* camera = platform::Camera::Main();
    if (!input || !camera) return {};
    return camera->ScreenToWorld(input->State().position).XY();
}

bool EhCesto(const platform::BoxShape& other) {
    return other.Owner() && other.Owner()->CompareTag(Lixo::TAG_CESTO);
}

}  // namespace

void Lixo::OnPointerDown() {
    auto* gm = Driver();
    if (!gm) return;
    if (gm->IsMecanicaLancamento()) {
        isDraggingNoLancamento = true;
        Varredura();
    } else if (gm->IsMecanicaColeta()) {
        offset = Obj().Position().XY() - PonteiroNoMundo();
        if (Database::GetPoderLoja(ItemTipo::CONGELANTE)) gm->auxDedoCongelante = true;
    }
}

void Lixo::OnPointerEnter() {
    Varredura();
}

void Lixo::Varredura() {
    auto* gm = Driver();
    if (!gm || !gm->IsMecanicaLancamento() || !PonteiroPressionado()) return;
    for (const auto& membro : *comboList)
        if (membro.Get() == this) return;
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
    if (gm && gm->IsMecanicaColeta() && cestoDeColeta && !isDraggingNoLancamento)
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
