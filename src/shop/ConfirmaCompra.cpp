#include "shop/ConfirmaCompra.h"

void ConfirmaCompra::SetListener(CompraListener* novo) {
    listener = novo;
    listenerVivo = dynamic_cast<platform::Component*>(novo);
}

void ConfirmaCompra::ActionFinishClique() {
    // The dialog closes and the lock opens even when the purchase fails with an error (which
    // the engine logs): a lock left set would leave every button of the game dead.
    struct Fecha {
        ConfirmaCompra& botao;
        ~Fecha() { botao.CliqueFecha::ActionFinishClique(); }
    } fecha{*this};
    if (listener && listenerVivo) listener->ConfirmaCompraSelecao();
}
