#include "shop/Compra.h"

#include "foundation/Database.h"
#include "platform/core/SceneObject.h"
#include "platform/render/UiImage.h"
#include "platform/render/UiText.h"
#include "shop/ConfirmaCompra.h"
#include "shop/Item.h"

using Status = ItemStatus;

void Compra::CarregaTelaCompra(Item& item) {
    itemClicado = &item;
    for (const auto& figura : poderes)
        if (figura) figura->Obj().SetActive(figura->TipoItem() == item.TipoItem());
    if (txtNomeItem) txtNomeItem->SetText(item.NomeItem());
    if (txtDescItem) txtDescItem->SetText(item.Descricao());
    if (txtConfirmacao) txtConfirmacao->SetText(GetTextConfirmacao(item.temporario));
    if (txtValorItem)
        txtValorItem->SetText(
            item.StatusAtual() == Status::DISPONIVEL ? std::to_string(item.Valor()) : "0");
    VerificaCompra();
}

std::string Compra::GetTextConfirmacao(bool isPoder) const {
    const bool aVenda = itemClicado && itemClicado->StatusAtual() == Status::DISPONIVEL;
    if (isPoder) return aVenda ? "Deseja comprar este poder?" : "Você já adiquiriu este poder!";
    return aVenda ? "Deseja comprar este rabisco?" : "Deseja selecionar este rabisco?";
}

bool Compra::VerificaCompra() {
    Avisa("");
    Item* item = itemClicado.Get();
    if (!item) {
        FalhaCompra();
        return false;
    }
    if (item->StatusAtual() == Status::DISPONIVEL) {
        const int moedas = Database::GetMoedas();
        // More than the price, not as much: the dialog never lets the last coin go.
        if (moedas > item->Valor()) {
            LiberaBotaoConfirma();
            return true;
        }
        const int faltam = item->Valor() + 1 - moedas;
        Avisa(faltam == 1 ? "Falta 1 moeda" : "Faltam " + std::to_string(faltam) + " moedas");
        FalhaCompra();
        return false;
    }
    if (!item->temporario) {
        LiberaBotaoConfirma();
        return true;
    }
    FalhaCompra();
    return false;
}

void Compra::LiberaBotaoConfirma() {
    Colore(coresSucesso, true);
}

void Compra::FalhaCompra() {
    Colore(coresFalha, false);
}

void Compra::Colore(const std::array<platform::Color, 2>& cores, bool habilitado) {
    if (platform::SceneObject* botao = confirmacao.Get()) {
        if (auto* fundo = botao->Find("Fundo"))
            if (auto* imagem = fundo->Get<platform::UiImage>()) imagem->SetColor(cores[0]);
        if (auto* confirma = botao->Get<ConfirmaCompra>()) confirma->SetEnabled(habilitado);
    }
    if (txtValorItem) txtValorItem->SetColor(cores[1]);
}

void Compra::Avisa(std::string texto) {
    if (!txtAviso) return;
    txtAviso->SetText(std::move(texto));
    txtAviso->Obj().SetActive(!txtAviso->text.empty());
}
