#pragma once
/// The shop controller. At its creation it takes the static slot (unless a live controller holds
/// it), and loads every item's state from the store: a bought power counts only while its
/// validity runs (it then joins `PoderesComprados`), a bought scribble named under
/// "key_rabisco_atual" is the selection, and QUINZO is always owned and is the selection when no
/// other is. A click on an item opens the purchase dialog for it; a confirmation buys (coins
/// spent, the power's countdown started afresh or the scribble selected) or selects an owned
/// scribble. While powers are owned, their validity is checked every `timeVerificacao` seconds
/// of real time; an expired one becomes buyable again. The match reads the owned powers and the
/// scribble through Database::GetPoderLoja and GetRabiscoLoja, which answer from the slot, also
/// after the shop's scene is gone.
#include <string_view>
#include <vector>

#include "foundation/Vocabulario.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "shop/ConfirmaCompra.h"
#include "shop/Item.h"

namespace platform {
class SceneObject;
class SoundPlayer;
}  // namespace platform

class ItemController : public platform::Component,
                       public ItemLojaListener,
                       public ConfirmaCompra::CompraListener {
  public:
    static constexpr std::string_view KEY_RABISCO = "key_rabisco_atual";
    static constexpr std::string_view KEY_ITEM_COMPRA = "key_item_compra";
    static constexpr std::string_view KEY_VALIDADE = "Key_poder_validade";

    static platform::StaticSlot<ItemController> itemController;
    /// Real seconds since start at the last validity check.
    static inline double begin = 0;

    // Set in the scene.
    platform::Ref<platform::SceneObject> popupCompra;
    std::vector<platform::Ref<platform::SceneObject>> itensDoGame;
    float timeVerificacao = 60;
    /// Optional: the cheer that greets a purchase.
    platform::Ref<platform::SoundPlayer> somCompra;

    /// The instance; nullptr before any shop was built.
    static ItemController* Controller() { return itemController.Get(); }
    const std::vector<ItemTipo>& PoderesComprados() const { return poderesComprados; }
    /// The selected scribble's kind; kept when the shop's scene is gone.
    ItemTipo RabiscoAtual() const { return rabiscoAtualTipo; }
    Item* ItemClicadoLoja() const { return itemClicadoLoja.Get(); }

    void ItemLojaClicado(Item& clicado) override;
    void ConfirmaCompraSelecao() override;

    void LoadItensDoGame();
    void VerificaPoderes();
    void AlteraStatusItem(ItemTipo tipo);
    static bool IsPoderValido(ItemTipo itemComprado);
    static bool IsItemRabiscoAtual(std::string_view strTipo);
    void SetRiscoAtual();
    void SetStatusRiscoPadrao(bool isPadrao);
    void AguardaTime();

    void Awake() override;
    void Update() override;

    LNL_CLONEABLE(ItemController)

  private:
    void EfetuaCompra(Item& item);
    void InstalaConsulta();
    void ConfereCena() const;
    void TornaRabiscoAtual(Item& item);

    std::vector<ItemTipo> poderesComprados;
    platform::Ref<Item> rabiscoAtual;
    ItemTipo rabiscoAtualTipo = ItemTipo::QUINZO;
    platform::Ref<Item> itemClicadoLoja;
};
