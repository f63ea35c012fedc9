#include "shop/PoderesAtivos.h"

#include "foundation/Database.h"
#include "platform/core/SceneObject.h"

void PoderesAtivos::Start() {
    float x = 0;
    for (auto& [tipo, icone] : icones) {
        if (!icone) continue;
        const bool ativo = Database::GetPoderLoja(tipo);
        icone->SetActive(ativo);
        if (!ativo) continue;
        icone->localPosition.x = x;
        x += espaco;
    }
}
