#pragma once
/// The purchase dialog's content. Loaded for a clicked shop item, it shows only that kind's
/// picture, the item's name, description and price ("0" once owned) and the question for its
/// kind and state, then decides whether the player may confirm: an owned scribble may always be
/// selected; an item for sale may be bought only with more coins than its price (an equal
/// balance is refused); an owned power never. Allowed, the confirm button's "Fundo" and the
/// price wear `coresSucesso` and the button works; refused, they wear `coresFalha` and the
/// button is disabled. The optional `txtAviso` tells how many coins are missing.
#include <array>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace platform {
class SceneObject;
class UiText;
}  // namespace platform
class Item;

class Compra : public platform::Component {
  public:
    // Set in the scene.
    platform::Ref<platform::SceneObject> confirmacao;
    platform::Ref<platform::UiText> txtNomeItem;
    platform::Ref<platform::UiText> txtDescItem;
    platform::Ref<platform::UiText> txtValorItem;
    platform::Ref<platform::UiText> txtConfirmacao;
    platform::Ref<platform::UiText> txtAviso;
    std::vector<platform::Ref<Item>> poderes;
    /// Element 0: the confirm button's background; element 1: the price's colour.
    std::array<platform::Color, 2> coresSucesso{};
    std::array<platform::Color, 2> coresFalha{};

    void CarregaTelaCompra(Item& item);
    std::string GetTextConfirmacao(bool isPoder) const;
    /// Whether confirming is allowed; colours the button to match.
    bool VerificaCompra();
    void LiberaBotaoConfirma();
    void FalhaCompra();

    Item* ItemClicado() const { return itemClicado.Get(); }

    LNL_CLONEABLE(Compra)

  private:
    void Colore(const std::array<platform::Color, 2>& cores, bool habilitado);
    void Avisa(std::string texto);

    platform::Ref<Item> itemClicado;
};
