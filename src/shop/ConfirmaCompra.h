#pragma once
/// The purchase dialog's confirm button: a closing button that, once its click has bounced,
/// first tells its listener (the shop controller, renewed at each opening of the dialog) that
/// the player confirmed, then hides the dialog and opens the click lock. The dialog disables it
/// when the purchase is not allowed, and a disabled button takes no presses.
#include "platform/core/Ref.h"
#include "toolkit/CliqueFecha.h"

class ConfirmaCompra : public CliqueFecha {
  public:
    /// Carries out the confirmed purchase or selection.
    class CompraListener {
      public:
        virtual ~CompraListener() = default;
        virtual void ConfirmaCompraSelecao() = 0;
    };

    /// `listener` must be a component, so that a gone listener is never called.
    void SetListener(CompraListener* listener);

    void ActionFinishClique() override;

    LNL_CLONEABLE(ConfirmaCompra)

  private:
    platform::Ref<platform::Component> listenerVivo;
    CompraListener* listener = nullptr;
};
