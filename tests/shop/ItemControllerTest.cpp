#include "shop/ItemController.h"

#include <gtest/gtest.h>

#include "foundation/ChavesPreferencia.h"
#include "foundation/TimeStampTexto.h"
#include "platform/core/Log.h"
#include "shop/LojaFixture.h"

using namespace loja_test;
using namespace std::chrono_literals;
using Status = ItemStatus;
using T = ItemTipo;

namespace {

TEST_F(Loja, NaPrimeiraVezTudoEstaAVendaMenosOQuinzoQueVemSelecionadoEOsRegistrosSaoGravados) {
    Abre();
    for (const auto& m : Members<ItemTipo>()) {
        SCOPED_TRACE(m.nome);
        const bool quinzo = m.valor == T::QUINZO;
        EXPECT_EQ(ItemDe(m.valor).StatusAtual(), quinzo ? Status::SELECIONADO : Status::DISPONIVEL);
        EXPECT_FLOAT_EQ(Opacidade(m.valor), quinzo ? 1.f : 0.5f);
        EXPECT_EQ(Tick(m.valor), quinzo);
        const std::string esperado = quinzo ? "ADQUIRIDO" : "DISPONIVEL";
        EXPECT_EQ(store->Duravel("key_item_compra" + std::string(m.nome)), esperado);
    }
    EXPECT_EQ(store->Duravel("key_rabisco_atual"), "QUINZO");
    EXPECT_TRUE(controller->PoderesComprados().empty());
    EXPECT_EQ(Database::GetRabiscoLoja(), T::QUINZO);
}

TEST_F(Loja, ComprarUmRabiscoCobraOPrecoEOSelecionaEOQuinzoFicaSemTick) {
    Database::GanhaMoedas(81);
    Abre();
    CompraOuSeleciona(T::NORVINA);
    EXPECT_EQ(Database::GetMoedas(), 1);
    EXPECT_EQ(ItemDe(T::NORVINA).StatusAtual(), Status::SELECIONADO);
    EXPECT_TRUE(Tick(T::NORVINA));
    EXPECT_FLOAT_EQ(Opacidade(T::NORVINA), 1.f);
    EXPECT_EQ(ItemDe(T::QUINZO).StatusAtual(), Status::ADQUIRIDO);
    EXPECT_FALSE(Tick(T::QUINZO));
    EXPECT_EQ(Database::GetRabiscoLoja(), T::NORVINA);
    // Coins, purchase and selection all made durable by the purchase itself.
    EXPECT_EQ(store->Duravel("Moedas"), "1");
    EXPECT_EQ(store->Duravel("key_item_compraNORVINA"), "ADQUIRIDO");
    EXPECT_EQ(store->Duravel("key_rabisco_atual"), "NORVINA");
    EXPECT_EQ(controller->ItemClicadoLoja(), nullptr);
}

TEST_F(Loja, EscolherUmRabiscoJaCompradoNaoCustaNadaEMudaOTick) {
    store->SetString("key_item_compraBIBO", "ADQUIRIDO");
    store->SetString("key_item_compraTAVICO", "ADQUIRIDO");
    store->SetString("key_rabisco_atual", "BIBO");
    Database::GanhaMoedas(7);
    Abre();
    EXPECT_EQ(ItemDe(T::BIBO).StatusAtual(), Status::SELECIONADO);
    EXPECT_TRUE(Tick(T::BIBO));
    EXPECT_EQ(ItemDe(T::QUINZO).StatusAtual(), Status::ADQUIRIDO);

    CompraOuSeleciona(T::TAVICO);
    EXPECT_EQ(Database::GetMoedas(), 7);
    EXPECT_TRUE(Tick(T::TAVICO));
    EXPECT_FALSE(Tick(T::BIBO));
    EXPECT_EQ(ItemDe(T::BIBO).StatusAtual(), Status::ADQUIRIDO);
    EXPECT_EQ(store->Duravel("key_rabisco_atual"), "TAVICO");

    // Confirming the selected scribble again leaves everything as it was.
    CompraOuSeleciona(T::TAVICO);
    EXPECT_EQ(ItemDe(T::TAVICO).StatusAtual(), Status::SELECIONADO);
    EXPECT_TRUE(Tick(T::TAVICO));
    EXPECT_EQ(Database::GetRabiscoLoja(), T::TAVICO);
    EXPECT_EQ(Database::GetMoedas(), 7);
}

TEST_F(Loja, ComprarUmPoderOAtivaNaHoraEGuardaOFimDaValidadeJaGravado) {
    Database::GanhaMoedas(100);
    Abre();
    Passa(5s);  // the trusted clock's now at the purchase
    const platform::DateTime compradoEm = confiavel->Now();
    CompraOuSeleciona(T::DOBRO);
    EXPECT_EQ(Database::GetMoedas(), 50);
    EXPECT_EQ(controller->PoderesComprados(), std::vector<ItemTipo>{T::DOBRO});
    EXPECT_TRUE(Database::GetPoderLoja(T::DOBRO));
    EXPECT_FALSE(Database::GetPoderLoja(T::PULA));
    EXPECT_EQ(ItemDe(T::DOBRO).StatusAtual(), Status::ADQUIRIDO);
    EXPECT_FLOAT_EQ(Opacidade(T::DOBRO), 1.f);
    // The validity's end, durable with the purchase: the stored 64-bit local-kind number.
    const std::string texto = store->Duravel("Key_poder_validadeDOBRO");
    const int64_t binario = std::stoll(texto);
    EXPECT_LT(binario, 0);  // bit 63 set: a local time
    const auto fim = platform::DateTime::FromBinary(binario);
    ASSERT_TRUE(fim.has_value());
    EXPECT_EQ(*fim, compradoEm + 30min);
    EXPECT_EQ(store->Duravel("key_item_compraDOBRO"), "ADQUIRIDO");
    EXPECT_EQ(store->Duravel("Moedas"), "50");
    EXPECT_EQ(ItemDe(T::DOBRO).Obj().Get<Cronometro>()->ToString(), " 00:30:00");
}

TEST_F(Loja, UmPoderVencidoFicaAteAProximaVerificacaoEDepoisVoltaAVenda) {
    Database::GanhaMoedas(100);
    Abre();
    controller->timeVerificacao = 60;
    CompraOuSeleciona(T::GIGANTE);
    Passa(30min);  // the validity has ended...
    Frames(10);
    EXPECT_TRUE(Database::GetPoderLoja(T::GIGANTE));  // ...but the last check said valid
    EXPECT_EQ(ItemDe(T::GIGANTE).StatusAtual(), Status::ADQUIRIDO);
    Frames(60 * 50);  // a minute of real time: the check runs
    EXPECT_FALSE(Database::GetPoderLoja(T::GIGANTE));
    EXPECT_TRUE(controller->PoderesComprados().empty());
    EXPECT_EQ(ItemDe(T::GIGANTE).StatusAtual(), Status::DISPONIVEL);
    EXPECT_FLOAT_EQ(Opacidade(T::GIGANTE), 0.5f);
    EXPECT_EQ(store->Duravel("key_item_compraGIGANTE"), "DISPONIVEL");
}

TEST_F(Loja, UmPoderQueVenceComALojaFechadaEstaAVendaNaProximaAbertura) {
    store->SetString("key_item_compraLUNAR", "ADQUIRIDO");
    store->SetString("key_item_compraBOLHA", "ADQUIRIDO");
    Database::SeTimeStamp("Key_poder_validadeLUNAR", inicio + 10min);
    Database::SeTimeStamp("Key_poder_validadeBOLHA", inicio - 1s);
    Abre();
    EXPECT_EQ(controller->PoderesComprados(), std::vector<ItemTipo>{T::LUNAR});
    EXPECT_EQ(ItemDe(T::LUNAR).StatusAtual(), Status::ADQUIRIDO);
    EXPECT_EQ(ItemDe(T::LUNAR).Obj().Get<Cronometro>()->GetMinutos(), 10);
    EXPECT_EQ(ItemDe(T::BOLHA).StatusAtual(), Status::DISPONIVEL);
    EXPECT_EQ(Registro(T::BOLHA), "DISPONIVEL");
    EXPECT_FLOAT_EQ(Opacidade(T::BOLHA), 0.5f);
}

TEST_F(Loja, ASelecaoGuardadaDeUmRabiscoNaoCompradoEIgnoradaEOQuinzoNuncaEConsultado) {
    struct Caso {
        const char* registroRuivaldo;
        const char* selecao;
        const char* registroQuinzo;
        ItemTipo esperado;
    };
    for (const Caso& caso : {
             Caso{nullptr, "RUIVALDO", nullptr, T::QUINZO},
             Caso{"DISPONIVEL", "RUIVALDO", "DISPONIVEL", T::QUINZO},
             Caso{"ADQUIRIDO", "RUIVALDO", "DISPONIVEL", T::RUIVALDO},
             Caso{"ADQUIRIDO", "ruivaldo", nullptr, T::QUINZO},  // names are exact
             Caso{"ADQUIRIDO", "PULA", nullptr, T::QUINZO},      // a power is no scribble
             Caso{"adquirido", "RUIVALDO", nullptr, T::QUINZO},
         }) {
        SCOPED_TRACE(caso.selecao);
        ItemController::itemController.Clear();
        store->Replace({});
        if (caso.registroRuivaldo)
            store->SetString("key_item_compraRUIVALDO", caso.registroRuivaldo);
        if (caso.registroQuinzo) store->SetString("key_item_compraQUINZO", caso.registroQuinzo);
        store->SetString("key_rabisco_atual", caso.selecao);
        Abre();
        EXPECT_EQ(Database::GetRabiscoLoja(), caso.esperado);
        EXPECT_EQ(ItemDe(caso.esperado).StatusAtual(), Status::SELECIONADO);
        EXPECT_TRUE(Tick(caso.esperado));
        EXPECT_EQ(Registro(T::QUINZO), "ADQUIRIDO");
        EXPECT_EQ(store->Duravel("key_rabisco_atual"), ToString(caso.esperado));
    }
}

TEST_F(Loja, APartidaContinuaLendoALojaDepoisQueACenaDelaAcaba) {
    Database::GanhaMoedas(500);
    Abre();
    CompraOuSeleciona(T::PULA);
    CompraOuSeleciona(T::BIBO);
    ItemController* antigo = controller;
    engine.LoadSceneNow("vazia");
    EXPECT_EQ(ItemController::Controller(), antigo);
    EXPECT_TRUE(Database::GetPoderLoja(T::PULA));
    EXPECT_EQ(Database::GetRabiscoLoja(), T::BIBO);
    // A later shop finds the old one gone and takes the slot, with the same stored state.
    Abre();
    EXPECT_EQ(ItemController::Controller(), controller);
    EXPECT_NE(controller, antigo);
    EXPECT_EQ(controller->PoderesComprados(), std::vector<ItemTipo>{T::PULA});
    EXPECT_EQ(Database::GetRabiscoLoja(), T::BIBO);
}

TEST_F(Loja, UmaCompraSemMoedasNaoEntregaOItem) {
    Database::GanhaMoedas(100);
    Abre();
    ItemDe(T::BELOTA).OnUiClick();  // the dialog allows it...
    Database::GastaMoedas(90);      // ...but the coins went before the confirmation
    platform::Log::Capture log;
    controller->ConfirmaCompraSelecao();
    EXPECT_EQ(Database::GetMoedas(), 10);
    EXPECT_EQ(ItemDe(T::BELOTA).StatusAtual(), Status::DISPONIVEL);
    EXPECT_EQ(Database::GetRabiscoLoja(), T::QUINZO);
    EXPECT_TRUE(log.Contains("moedas insuficientes"));
}

TEST_F(Loja, UmPoderJaCompradoNaoECompradoDeNovo) {
    Database::GanhaMoedas(200);
    Abre();
    CompraOuSeleciona(T::CONGELANTE);
    CompraOuSeleciona(T::CONGELANTE);
    EXPECT_EQ(Database::GetMoedas(), 155);
    EXPECT_EQ(controller->PoderesComprados(), std::vector<ItemTipo>{T::CONGELANTE});
}

TEST_F(Loja, UmaLojaSemOQuinzoOuComUmPoderSemCronometroEUmErroDeCena) {
    struct Caso {
        ItemTipo tipo;
        const char* mensagem;
    };
    for (const Caso& caso :
         {Caso{T::PULA, "não tem Cronometro"}, Caso{T::NORVINA, "precisa do item QUINZO"}}) {
        SCOPED_TRACE(caso.mensagem);
        engine.RegisterScene("errada", [this, caso](platform::Scene&) {
            auto& obj = engine.Create("Item");
            obj.Add<Item>([&](Item& i) {
                i.tipo = caso.tipo;
                i.temporario = Item::IsPoder(caso.tipo);
            });
            engine.Create("ItemController").Add<ItemController>([&](ItemController& c) {
                c.itensDoGame = {&obj};
            });
        });
        platform::Log::Capture log;
        engine.LoadSceneNow("errada");
        EXPECT_TRUE(log.Contains(caso.mensagem));
    }
}

}  // namespace
