#include "toolkit/CliqueAcao.h"

void CliqueAcao::EventoClique() {
    SomClique::EventoClique();
    if (aoClicar) aoClicar();
}

void CliqueAcao::ActionFinishClique() {
    // The lock opens first: a final action that loads a scene or opens a panel must leave the
    // buttons of what comes next free.
    isBloqueado = false;
    if (aoTerminar) aoTerminar();
}
