#include "match/ParedeLimite.h"

#include <algorithm>

#include "foundation/Database.h"
#include "match/Lixo.h"
#include "platform/core/Engine.h"
#include "platform/physics/Body.h"
#include "platform/physics/BoxShape.h"

void ParedeLimite::Start() {
    // Read once: a power that runs out in the middle of a match keeps acting until its end.
    lojaPulaPula = Database::GetPoderLoja(ItemTipo::PULA);
}

bool ParedeLimite::JaPulou(const Lixo& lixo) const {
    return std::any_of(lixos.begin(), lixos.end(),
                       [&](const platform::Ref<Lixo>& r) { return r.Get() == &lixo; });
}

void ParedeLimite::OnTriggerEnter(platform::BoxShape& other) {
    platform::SceneObject* objeto = other.Owner();
    if (!objeto || !objeto->CompareTag("Lixo")) return;
    Lixo* lixo = objeto->Get<Lixo>();

    if (lojaPulaPula && lixo && lixo->GetTipo() != LixoTipo::ORGANICO) {
        if (!JaPulou(*lixo)) {
            // Items already gone are never found again: drop them so the list stays short.
            std::erase_if(lixos, [](const platform::Ref<Lixo>& r) { return r == nullptr; });
            lixos.emplace_back(lixo);
            if (auto* body = objeto->Get<platform::Body>()) {
                body->SetVelocity(body->Velocity() * -1.f);
                body->SetAngularVelocity(body->AngularVelocity() * -1.f);
            }
            return;
        }
        std::erase_if(lixos, [&](const platform::Ref<Lixo>& r) { return r.Get() == lixo; });
    }
    platform::Engine::Current().Destroy(*objeto);
}

void ParedeLimite::RemovePulaPula(Lixo& lixo) {
    if (lojaPulaPula && !JaPulou(lixo)) lixos.emplace_back(&lixo);
}
