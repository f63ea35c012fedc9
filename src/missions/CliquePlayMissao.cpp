#include "missions/CliquePlayMissao.h"

#include "foundation/Cronometro.h"
#include "missions/GerenciadorMissaoAtiva.h"

void CliquePlayMissao::EventoClique() {
    SomClique::EventoClique();
    GerenciadorMissaoAtiva* band = gerenciador.Get();
    Cronometro* cronometro = band ? band->cronometro.Get() : nullptr;
    if (!cronometro) {
        // Nothing to start: the lock must not stay on, or every button would be dead.
        isBloqueado = false;
        return;
    }
    band->IniciaMissao(*cronometro);
}
