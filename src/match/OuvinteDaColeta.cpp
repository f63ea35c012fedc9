#include "match/OuvinteDaColeta.h"

#include "platform/core/Engine.h"

// Looked up at each event rather than kept in a list: events come a few times a second at
// most, and a listener destroyed with its scene can never be called.
void OuvinteDaColeta::AvisaEntrega(const GameManager& gm, const Lixo& lixo, bool acertou) {
    for (auto* o : platform::Engine::Current().FindObjectsOfType<OuvinteDaColeta>())
        if (o->Enabled()) o->AoEntregar(gm, lixo, acertou);
}

void OuvinteDaColeta::AvisaExpirou(const Lixo& lixo) {
    for (auto* o : platform::Engine::Current().FindObjectsOfType<OuvinteDaColeta>())
        if (o->Enabled()) o->AoExpirar(lixo);
}

void OuvinteDaColeta::AvisaFim(const GameManager& gm) {
    for (auto* o : platform::Engine::Current().FindObjectsOfType<OuvinteDaColeta>())
        if (o->Enabled()) o->AoFinalizar(gm);
}
