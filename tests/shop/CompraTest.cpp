#include "shop/Compra.h"

#include <gtest/gtest.h>

#include "shop/LojaFixture.h"

using namespace loja_test;
using T = ItemTipo;

namespace {

TEST_F(Loja, ADialogaPerguntaMostraOPrecoEDecideSePodeConfirmar) {
    store->SetString("key_item_compraBELOTA", "ADQUIRIDO");
    store->SetString("key_item_compraDOBRO", "ADQUIRIDO");
    Database::SeTimeStamp("Key_poder_validadeDOBRO", inicio + std::chrono::minutes(20));
    struct Caso {
        ItemTipo tipo;
        int moedas;
        const char* pergunta;
        const char* preco;
        bool liberado;
        const char* aviso;
    };
    for (const Caso& caso : {
             Caso{T::PULA, 25, "Deseja comprar este poder?", "25", false, "Falta 1 moeda"},
             Caso{T::PULA, 26, "Deseja comprar este poder?", "25", true, ""},
             Caso{T::GIGANTE, 0, "Deseja comprar este poder?", "30", false, "Faltam 31 moedas"},
             Caso{T::DOBRO, 1000, "Você já adiquiriu este poder!", "0", false, ""},
             Caso{T::RUTERO, 481, "Deseja comprar este rabisco?", "480", true, ""},
             Caso{T::RUTERO, 480, "Deseja comprar este rabisco?", "480", false, "Falta 1 moeda"},
             Caso{T::BELOTA, 0, "Deseja selecionar este rabisco?", "0", true, ""},
             Caso{T::QUINZO, 0, "Deseja selecionar este rabisco?", "0", true, ""},
         }) {
        SCOPED_TRACE(ToString(caso.tipo) + " com " + std::to_string(caso.moedas));
        store->SetInt("Moedas", caso.moedas);
        if (!controller) Abre();
        ItemDe(caso.tipo).OnUiClick();
        EXPECT_TRUE(popup->ActiveSelf());
        EXPECT_EQ(Texto("Pergunta"), caso.pergunta);
        EXPECT_EQ(Texto("Valor"), caso.preco);
        EXPECT_EQ(Texto("Nome"), Item::Tabela(caso.tipo).nome);
        EXPECT_EQ(Texto("Descricao"), Item::Tabela(caso.tipo).descricao);
        EXPECT_EQ(Confirma().Enabled(), caso.liberado);
        EXPECT_EQ(FundoConfirma(), caso.liberado ? VERDE : CINZA);
        EXPECT_EQ(popup->FindOrThrow("Valor").GetOrThrow<platform::UiText>().color,
                  caso.liberado ? VERDE_PRECO : VERMELHO_PRECO);
        EXPECT_EQ(Texto("Aviso"), caso.aviso);
        EXPECT_EQ(popup->FindOrThrow("Aviso").ActiveSelf(), *caso.aviso != '\0');
        // Only the clicked kind's picture shows.
        for (const auto& m : Members<ItemTipo>())
            EXPECT_EQ(popup->FindOrThrow("Figura_" + std::string(m.nome)).ActiveSelf(),
                      m.valor == caso.tipo)
                << m.nome;
        popup->SetActive(false);
    }
}

TEST_F(Loja, ConfirmarPeloBotaoCompraFechaADialogaELiberaOsBotoes) {
    Database::GanhaMoedas(60);
    Abre();
    ItemDe(T::LUNAR).OnUiClick();
    Confirma().OnUiPress();
    EXPECT_TRUE(AbstractCliqueBounce::isBloqueado);
    Frames(200);  // the bounce settles, then the confirmation runs
    EXPECT_FALSE(popup->ActiveSelf());
    EXPECT_FALSE(AbstractCliqueBounce::isBloqueado);
    EXPECT_EQ(Database::GetMoedas(), 25);
    EXPECT_TRUE(Database::GetPoderLoja(T::LUNAR));
    // Open again: the power is owned now, and the button refuses.
    ItemDe(T::LUNAR).OnUiClick();
    EXPECT_EQ(Texto("Pergunta"), "Você já adiquiriu este poder!");
    EXPECT_FALSE(Confirma().Enabled());
}

TEST_F(Loja, UmCliqueDuranteOutroBotaoNaoAbreADialoga) {
    Abre();
    AbstractCliqueBounce::isBloqueado = true;
    ItemDe(T::BIBO).OnUiClick();
    EXPECT_FALSE(popup->ActiveSelf());
    EXPECT_EQ(controller->ItemClicadoLoja(), nullptr);
}

}  // namespace
