#include "missions/CliqueAbreFechaMissoes.h"

#include "missions/GerenciadorMissaoAtiva.h"

void CliqueAbreFechaMissoes::EventoClique() {
    SomClique::EventoClique();
    // At the press, not after the bounce: a child who taps the chest wants it to open now.
    if (GerenciadorMissaoAtiva* band = gerenciador.Get()) band->AbreOuFechaMissoes();
}

void CliqueAbreFechaMissoes::ActionFinishClique() {
    isBloqueado = false;
}
