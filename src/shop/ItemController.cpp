#include "shop/ItemController.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "foundation/ChavesPreferencia.h"
#include "foundation/Cronometro.h"
#include "foundation/Database.h"
#include "foundation/TextoEnum.h"
#include "menu/GameSetup.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/store/PreferenceStore.h"
#include "shop/Compra.h"
#include "toolkit/AbstractCliqueBounce.h"
#include "toolkit/Util.h"

using Status = ItemStatus;

platform::StaticSlot<ItemController> ItemController::itemController;

namespace {

template <class F>
void ParaCadaItem(const std::vector<platform::Ref<platform::SceneObject>>& itens, F&& f) {
    for (const auto& obj : itens)
        if (obj)
            if (Item* item = obj->Get<Item>())
                if (!f(*item)) return;
}

}  // namespace

void ItemController::Awake() {
    if (!itemController.IsLive()) itemController.Set(this);
    begin = platform::Time::RealtimeSinceStartup();
    InstalaConsulta();
    ConfereCena();
    LoadItensDoGame();
}

void ItemController::InstalaConsulta() {
    // The match asks through Database; the answers come from whichever controller holds the
    // slot, live or left behind by the map's scene.
    Database::SetConsultaLoja({
        [](ItemTipo poder) {
            const ItemController* c = Controller();
            if (!c) return false;
            const auto& lista = c->poderesComprados;
            return std::find(lista.begin(), lista.end(), poder) != lista.end();
        },
        [] {
            const ItemController* c = Controller();
            return c ? c->rabiscoAtualTipo : ItemTipo::QUINZO;
        },
    });
}

void ItemController::ConfereCena() const {
    bool temQuinzo = false;
    for (const auto& obj : itensDoGame) {
        if (!obj) continue;
        const Item* item = obj->Get<Item>();
        if (!item)
            throw std::runtime_error("O objeto \"" + obj->Name() +
                                     "\" da lista de itens da loja não tem Item: ponha um Item "
                                     "nele ou tire-o da lista");
        if (item->temporario && !obj->Get<Cronometro>())
            throw std::runtime_error("O poder " + ToString(item->tipo) + " (objeto \"" +
                                     obj->Name() +
                                     "\") não tem Cronometro: ponha um no objeto do item para "
                                     "medir a validade");
        temQuinzo = temQuinzo || item->tipo == ItemTipo::QUINZO;
    }
    if (!temQuinzo)
        throw std::runtime_error(
            "A loja precisa do item QUINZO, o rabisco padrão: ponha-o na lista de itens");
}

void ItemController::LoadItensDoGame() {
    bool padrao = true;
    ParaCadaItem(itensDoGame, [&](Item& item) {
        item.SetListener(this);
        if (!item.GetPrefsItemComprado() || item.tipo == ItemTipo::QUINZO) return true;
        item.statusAtual = Status::ADQUIRIDO;
        if (item.temporario) {
            if (IsPoderValido(item.tipo)) {
                poderesComprados.push_back(item.tipo);
                // The item's countdown shows the time that is left.
                item.Obj().GetOrThrow<Cronometro>().SetChave(ChavePoderValidade(item.tipo));
            } else {
                item.statusAtual = Status::DISPONIVEL;
            }
        } else if (IsItemRabiscoAtual(ToString(item.tipo))) {
            padrao = false;
            item.statusAtual = Status::SELECIONADO;
            TornaRabiscoAtual(item);
        }
        return true;
    });
    SetStatusRiscoPadrao(padrao);
}

void ItemController::SetStatusRiscoPadrao(bool isPadrao) {
    ParaCadaItem(itensDoGame, [&](Item& item) {
        if (item.tipo != ItemTipo::QUINZO) return true;
        item.statusAtual = Status::ADQUIRIDO;
        if (isPadrao) {
            item.statusAtual = Status::SELECIONADO;
            TornaRabiscoAtual(item);
        }
        return false;
    });
}

bool ItemController::IsPoderValido(ItemTipo itemComprado) {
    return Cronometro::IsTempoAtivo(ChavePoderValidade(itemComprado));
}

bool ItemController::IsItemRabiscoAtual(std::string_view strTipo) {
    return Database::GetStatusItemLoja(KEY_RABISCO, strTipo);
}

void ItemController::TornaRabiscoAtual(Item& item) {
    rabiscoAtual = &item;
    rabiscoAtualTipo = item.tipo;
}

void ItemController::ItemLojaClicado(Item& clicado) {
    // One button at a time, as everywhere in the game: no dialog opens under a running click.
    if (AbstractCliqueBounce::isBloqueado) return;
    itemClicadoLoja = &clicado;
    platform::SceneObject* popup = popupCompra.Get();
    if (!popup) {
        platform::Log::Warning("ItemController: a loja não tem a janela de compra (popupCompra)");
        return;
    }
    popup->SetActive(true);
    if (auto* compra = popup->GetInChildren<::Compra>(true)) compra->CarregaTelaCompra(clicado);
    if (auto* confirma = popup->GetInChildren<ConfirmaCompra>(true)) confirma->SetListener(this);
}

void ItemController::ConfirmaCompraSelecao() {
    Item* c = itemClicadoLoja.Get();
    if (!c) return;
    if (c->StatusAtual() == Status::DISPONIVEL)
        EfetuaCompra(*c);
    else if (!c->temporario)
        SetRiscoAtual();
    itemClicadoLoja = nullptr;
}

void ItemController::EfetuaCompra(Item& c) {
    // A refused spend buys nothing: the item is never handed over for coins that were not there.
    if (!Database::GastaMoedas(c.Valor())) {
        platform::Log::Warning("ItemController: moedas insuficientes para " + c.NomeItem() +
                               "; nada foi comprado");
        return;
    }
    if (GameSetup* setup = GameSetup::Instance()) setup->AtualizaMoedasTela();
    Util::PlayAudioSource(somCompra.Get());
    c.SetItemAdquirido();
    if (!c.temporario) {
        SetRiscoAtual();
        return;
    }
    c.Obj().GetOrThrow<Cronometro>().LigaCronometro(ChavePoderValidade(c.tipo));
    // The end of the validity is part of the purchase: a game killed now must keep it.
    c.SavePrefs();
    poderesComprados.push_back(c.tipo);
}

void ItemController::SetRiscoAtual() {
    Item* c = itemClicadoLoja.Get();
    if (!c) return;
    if (Item* atual = rabiscoAtual.Get()) {
        atual->ExibeTickSelecao(false);
        atual->statusAtual = Status::ADQUIRIDO;
    }
    TornaRabiscoAtual(*c);
    c->SetItemSelecionado();
    itemClicadoLoja = nullptr;
}

void ItemController::Update() {
    AguardaTime();
}

void ItemController::AguardaTime() {
    if (poderesComprados.empty()) return;
    if (platform::Time::RealtimeSinceStartup() <= begin + timeVerificacao) return;
    begin = platform::Time::RealtimeSinceStartup();
    VerificaPoderes();
    begin = platform::Time::RealtimeSinceStartup();
}

void ItemController::VerificaPoderes() {
    std::vector<ItemTipo> vencidos;
    for (ItemTipo tipo : poderesComprados)
        if (!IsPoderValido(tipo)) {
            AlteraStatusItem(tipo);
            vencidos.push_back(tipo);
        }
    for (ItemTipo tipo : vencidos) {
        auto it = std::find(poderesComprados.begin(), poderesComprados.end(), tipo);
        if (it != poderesComprados.end()) poderesComprados.erase(it);
    }
}

void ItemController::AlteraStatusItem(ItemTipo tipo) {
    ParaCadaItem(itensDoGame, [&](Item& item) {
        if (item.tipo != tipo) return true;
        item.statusAtual = Status::DISPONIVEL;
        if (item.Obj().ActiveSelf()) item.SetItemDisponivelCompra();
        return false;
    });
}
