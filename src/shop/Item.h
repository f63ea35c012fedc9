#pragma once
/// One shop item: a power (a countdown on its object measures its validity) or a scribble. Its
/// price, name and description come from the one item table (Item::Dados). The item's look
/// follows its state: every UI image of the item and of its descendants that are switched on
/// (the tick "icone_afirmacao" excepted) is drawn at half opacity while the item is DISPONIVEL
/// and fully opaque once it is ADQUIRIDO or SELECIONADO; the tick shows only on the selected
/// scribble. Each purchase-record write is flushed at once. A UI click on the item goes to its
/// listener (the shop controller). The pictures inside the purchase dialog (`isItemConfirma`)
/// neither configure themselves nor write anything.
#include <string>
#include <string_view>

#include "foundation/Vocabulario.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class Item;

/// Receives the clicks of shop items.
class ItemLojaListener {
  public:
    virtual ~ItemLojaListener() = default;
    virtual void ItemLojaClicado(Item& clicado) = 0;
};

class Item : public platform::Component {
  public:
    using Tipo = ItemTipo;
    using Status = ItemStatus;

    /// The fixed price, name and description of each kind.
    struct Dados {
        int valor;
        std::string_view nome;
        std::string_view descricao;
    };
    static const Dados& Tabela(Tipo tipo);
    /// Powers are PULA to GIGANTE; the rest are scribbles.
    static bool IsPoder(Tipo tipo) { return tipo <= Tipo::GIGANTE; }

    // Set in the scene.
    Tipo tipo = Tipo::PULA;
    bool temporario = false;
    bool isItemConfirma = false;
    Status statusAtual = Status::DISPONIVEL;

    /// Configuration from the table and the state the controller loaded.
    void SetConfigItem();
    void SetItemAdquirido();
    /// A scribble writes itself as the selection and shows its tick; any item becomes SELECIONADO.
    void SetItemSelecionado();
    void SetItemDisponivelCompra();
    void ExibeTickSelecao(bool status);
    /// Whether the stored purchase record says "ADQUIRIDO".
    bool GetPrefsItemComprado() const;
    void SetPrefsItemDisponivel();
    void SetPrefsItemAdquirido();
    void SetPrefsSelecaoRabisco();
    void SavePrefs();
    /// Half opacity (0.5) or full (1) on the item's pictures.
    void SetOpacidade(float alpha);

    int Valor() const { return valor; }
    const std::string& Descricao() const { return descricao; }
    const std::string& NomeItem() const { return nomeItem; }
    Tipo TipoItem() const { return tipo; }
    Status StatusAtual() const { return statusAtual; }
    void SetStatusAtual(Status status) { statusAtual = status; }
    /// `listener` must be a component, so that a gone listener is never called.
    void SetListener(ItemLojaListener* listener);

    void Awake() override;
    void Start() override;
    void OnUiClick() override;

    LNL_CLONEABLE(Item)

  private:
    void CarregaTabela();

    platform::Ref<platform::Component> listenerVivo;
    ItemLojaListener* listener = nullptr;
    int valor = 0;
    std::string descricao;
    std::string nomeItem;
};
