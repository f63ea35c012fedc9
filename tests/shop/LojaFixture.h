#pragma once
// A small shop: the thirteen items in table order (powers with a 30-minute countdown, every item
// a picture and a hidden tick), its controller and a purchase dialog, on an in-memory store that
// remembers what its last flush made durable, with fake trusted and device clocks that agree.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "foundation/Cronometro.h"
#include "foundation/Database.h"
#include "foundation/TextoEnum.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/render/UiImage.h"
#include "platform/render/UiText.h"
#include "platform/store/MemoryStore.h"
#include "shop/Compra.h"
#include "shop/ConfirmaCompra.h"
#include "shop/Item.h"
#include "shop/ItemController.h"
#include "shop/RelogiosFalsos.h"
#include "toolkit/AbstractCliqueBounce.h"

namespace loja_test {

using platform::Color;
using platform::SceneObject;

/// What the last flush made durable: a phone that kills the game keeps exactly this.
struct StoreDuravel : platform::MemoryStore {
    std::map<std::string, Value, std::less<>> duravel;
    bool Flush() override {
        duravel = Entries();
        return true;
    }
    std::string Duravel(const std::string& chave) const {
        auto it = duravel.find(chave);
        if (it == duravel.end()) return "<ausente>";
        if (auto* t = std::get_if<std::string>(&it->second)) return *t;
        return std::to_string(std::get<int64_t>(it->second));
    }
};

inline const Color VERDE = Color::Rgb(60, 180, 80);
inline const Color VERDE_PRECO = Color::Rgb(20, 90, 30);
inline const Color CINZA = Color::Rgb(150, 150, 150);
inline const Color VERMELHO_PRECO = Color::Rgb(200, 40, 40);

struct Loja : ::testing::Test, RelogiosFalsos {
    std::shared_ptr<StoreDuravel> store = std::make_shared<StoreDuravel>();
    platform::Engine engine;
    ItemController* controller = nullptr;
    SceneObject* popup = nullptr;
    Compra* compra = nullptr;

    void SetUp() override {
        platform::PreferenceStore::SetCurrent(store);
        ItemController::itemController.Clear();
        AbstractCliqueBounce::isBloqueado = false;
        engine.RegisterScene("loja", [this](platform::Scene&) { Monta(); });
        engine.RegisterScene("vazia", [](platform::Scene&) {});
    }
    void TearDown() override {
        ItemController::itemController.Clear();
        Database::SetConsultaLoja({});
        AbstractCliqueBounce::isBloqueado = false;
        platform::PreferenceStore::SetCurrent(nullptr);
    }

    /// Builds the shop and runs its first frame (the items configure themselves).
    void Abre() {
        engine.LoadSceneNow("loja");
        engine.Frame(0.02);
    }
    void Frames(int n, double dt = 0.02) {
        for (int i = 0; i < n; ++i) engine.Frame(dt);
    }

    Item& ItemDe(ItemTipo tipo) {
        return engine.Find("Item_" + ToString(tipo))->GetOrThrow<Item>();
    }
    bool Tick(ItemTipo tipo) {
        return engine.Find("Item_" + ToString(tipo))->Find("icone_afirmacao")->ActiveSelf();
    }
    float Opacidade(ItemTipo tipo) {
        return engine.Find("Item_" + ToString(tipo))
            ->Find("Figura")
            ->Get<platform::UiImage>()
            ->color.a;
    }
    std::string Registro(ItemTipo tipo) {
        return store->GetString("key_item_compra" + ToString(tipo), "<ausente>");
    }
    ConfirmaCompra& Confirma() {
        return popup->FindOrThrow("Confirmar").GetOrThrow<ConfirmaCompra>();
    }
    Color FundoConfirma() {
        return popup->FindOrThrow("Confirmar/Fundo").GetOrThrow<platform::UiImage>().color;
    }
    std::string Texto(const char* nome) {
        return popup->FindOrThrow(nome).GetOrThrow<platform::UiText>().text;
    }

    /// Click, then confirm as the dialog's button does once its bounce ends.
    void CompraOuSeleciona(ItemTipo tipo) {
        ItemDe(tipo).OnUiClick();
        controller->ConfirmaCompraSelecao();
    }

  private:
    void Monta() {
        auto& canvas = engine.Create("Canvas");
        std::vector<platform::Ref<SceneObject>> itens;
        for (const auto& m : Members<ItemTipo>()) {
            auto& obj = engine.Create("Item_" + std::string(m.nome), &canvas);
            obj.Add<Item>([&](Item& i) {
                i.tipo = m.valor;
                i.temporario = Item::IsPoder(m.valor);
            });
            obj.Add<platform::UiText>([](platform::UiText& t) { t.raycastTarget = true; });
            engine.Create("Figura", &obj).Add<platform::UiImage>();
            auto& tick = engine.Create("icone_afirmacao", &obj);
            tick.Add<platform::UiImage>();
            tick.SetActive(false);
            if (Item::IsPoder(m.valor))
                obj.Add<Cronometro>([](Cronometro& c) {
                    c.tipoTempo = CronometroEscala::MINUTOS;
                    c.quantidade = 30;
                });
            itens.emplace_back(&obj);
        }
        popup = &MontaPopup(canvas);
        controller = &engine.Create("ItemController").Add<ItemController>([&](ItemController& c) {
            c.itensDoGame = itens;
            c.popupCompra = popup;
        });
    }

    SceneObject& MontaPopup(SceneObject& canvas) {
        auto& janela = engine.Create("PopupCompra", &canvas);
        auto texto = [&](const char* nome) {
            return &engine.Create(nome, &janela).Add<platform::UiText>();
        };
        auto& botao = engine.Create("Confirmar", &janela);
        engine.Create("Fundo", &botao).Add<platform::UiImage>();
        botao.Add<ConfirmaCompra>([&](ConfirmaCompra& c) { c.clicado = &janela; });
        std::vector<platform::Ref<Item>> figuras;
        for (const auto& m : Members<ItemTipo>())
            figuras.emplace_back(
                &engine.Create("Figura_" + std::string(m.nome), &janela).Add<Item>([&](Item& i) {
                    i.tipo = m.valor;
                    i.temporario = Item::IsPoder(m.valor);
                    i.isItemConfirma = true;
                }));
        compra = &janela.Add<Compra>([&](Compra& c) {
            c.confirmacao = &botao;
            c.txtNomeItem = texto("Nome");
            c.txtDescItem = texto("Descricao");
            c.txtValorItem = texto("Valor");
            c.txtConfirmacao = texto("Pergunta");
            c.txtAviso = texto("Aviso");
            c.poderes = figuras;
            c.coresSucesso = {VERDE, VERDE_PRECO};
            c.coresFalha = {CINZA, VERMELHO_PRECO};
        });
        janela.SetActive(false);
        return janela;
    }
};

}  // namespace loja_test
