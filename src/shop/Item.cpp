#include "shop/Item.h"

#include <array>

#include "foundation/ChavesPreferencia.h"
#include "foundation/Database.h"
#include "foundation/TextoEnum.h"
#include "platform/core/SceneObject.h"
#include "platform/render/UiImage.h"
#include "platform/store/PreferenceStore.h"
#include "toolkit/Util.h"

namespace {

constexpr std::string_view TICK = "icone_afirmacao";
constexpr float OPACIDADE_DISPONIVEL = 0.5f;
constexpr float OPACIDADE_ADQUIRIDO = 1.f;

// Pictures switched off under the item (a hidden badge, a hidden frame of an animation) keep
// their own alpha. "Switched on" is judged below the item, not up to the scene root: the shop
// panel may well be hidden while a power expires, and the item must still look buyable when the
// panel comes back.
void Esmaece(platform::SceneObject& obj, float alpha) {
    if (obj.Name() != TICK)
        for (auto* imagem : obj.GetAll<platform::UiImage>()) Util::SetAlpha(*imagem, alpha);
    for (auto* filho : obj.Children())
        if (filho->ActiveSelf()) Esmaece(*filho, alpha);
}

}  // namespace

const Item::Dados& Item::Tabela(Tipo tipo) {
    static const std::array<Dados, 13> tabela{{
        {25, "Pula pula", "Os itens pulam 1 vez a mais na tela"},
        {40, "Bolha de proteção", "Os itens proibidos ficam protegidos dentro de uma bolha"},
        {35, "Lixo lunar", "Os itens caem devagar"},
        {45, "Dedo Congelante", "Congela o tempo durante a coleta do item"},
        {50, "Tudo em dobro", "Todos os itens aparecem em dobro"},
        {30, "Itens Gigantes", "Todos itens aparecem em tamanho maior"},
        {80, "Rabisco da Norvina", "Florzinha azul!"},
        {160, "Rabisco da Belota", "Pincel mágico!"},
        {240, "Rabisco do Távico", "Sorriso azul!"},
        {320, "Rabisco do Ruivaldo", "Super lápis!"},
        {400, "Rabisco do Bibo", "Estrela cadente!"},
        {480, "Rabisco do Rutero", "Super engrenagem!"},
        {0, "Rabisco do Quinzo", "Super seta!"},
    }};
    return tabela.at(static_cast<size_t>(tipo));
}

// Known from creation: a click may reach an item on the frame it appears, before its Start.
void Item::Awake() {
    CarregaTabela();
}

void Item::Start() {
    if (!isItemConfirma) SetConfigItem();
}

void Item::CarregaTabela() {
    const Dados& d = Tabela(tipo);
    valor = d.valor;
    descricao = d.descricao;
    nomeItem = d.nome;
}

void Item::SetConfigItem() {
    CarregaTabela();
    switch (statusAtual) {
        case Status::DISPONIVEL:
            SetPrefsItemDisponivel();
            SetOpacidade(OPACIDADE_DISPONIVEL);
            break;
        case Status::ADQUIRIDO:
            SetPrefsItemAdquirido();
            SetOpacidade(OPACIDADE_ADQUIRIDO);
            break;
        case Status::SELECIONADO:
            if (temporario) break;
            SetItemAdquirido();
            SetItemSelecionado();
            break;
    }
}

void Item::SetItemAdquirido() {
    statusAtual = Status::ADQUIRIDO;
    SetPrefsItemAdquirido();
    SetOpacidade(OPACIDADE_ADQUIRIDO);
}

void Item::SetItemSelecionado() {
    if (!temporario) {
        SetPrefsSelecaoRabisco();
        ExibeTickSelecao(true);
    }
    statusAtual = Status::SELECIONADO;
    SetOpacidade(OPACIDADE_ADQUIRIDO);
}

void Item::SetItemDisponivelCompra() {
    statusAtual = Status::DISPONIVEL;
    SetPrefsItemDisponivel();
    SetOpacidade(OPACIDADE_DISPONIVEL);
}

void Item::ExibeTickSelecao(bool status) {
    if (!Owner()) return;
    for (auto* filho : Obj().Children())
        if (filho->Name() == TICK) {
            filho->SetActive(status);
            return;
        }
}

bool Item::GetPrefsItemComprado() const {
    return Database::GetStatusItemLoja(ChaveItemCompra(tipo), ToString(Status::ADQUIRIDO));
}

void Item::SetPrefsItemDisponivel() {
    Database::SetPrefsItemLoja(ChaveItemCompra(tipo), ToString(Status::DISPONIVEL));
}

void Item::SetPrefsItemAdquirido() {
    Database::SetPrefsItemLoja(ChaveItemCompra(tipo), ToString(Status::ADQUIRIDO));
}

void Item::SetPrefsSelecaoRabisco() {
    Database::SetPrefsItemLoja(KEY_RABISCO, ToString(tipo));
}

void Item::SavePrefs() {
    platform::PreferenceStore::Current().Flush();
}

void Item::SetOpacidade(float alpha) {
    if (Owner()) Esmaece(Obj(), alpha);
}

void Item::SetListener(ItemLojaListener* novo) {
    listener = novo;
    listenerVivo = dynamic_cast<platform::Component*>(novo);
}

void Item::OnUiClick() {
    if (listener && listenerVivo) listener->ItemLojaClicado(*this);
}
