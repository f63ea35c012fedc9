// The per-item counts and each place's last scores, on the in-memory store: what is kept under
// which key, what a damaged value reads as, and what the progress screen is told.
#include <gtest/gtest.h>

#include <limits>
#include <memory>

#include "foundation/Database.h"
#include "licoes/ContagemDasLicoes.h"
#include "licoes/FatosDoLixo.h"
#include "licoes/HistoricoDePartidas.h"
#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/store/MemoryStore.h"
#include "platform/store/PreferenceStore.h"

namespace {

struct Licoes : ::testing::Test {
    std::shared_ptr<platform::MemoryStore> store = std::make_shared<platform::MemoryStore>();
    platform::Log::Capture log;
    FatosDoLixo fatos = FatosDoLixo::De(platform::JsonValue::Parse(R"({"PLASTICO": [
            {"sprite": "pet.svg", "nome": "garrafa PET"}, {"sprite": "copo.svg", "nome": "copo"}],
          "VIDRO": [{"sprite": "pote.svg", "nome": "pote"}, {"sprite": "jarra.svg", "nome": "jarra"}]})"),
                                        platform::JsonValue::Parse(R"({
            "pet.svg": {"id": "pet", "fato": "P"}, "copo.svg": {"id": "copo", "fato": "C"},
            "pote.svg": {"id": "pote", "fato": "V"}, "jarra.svg": {"id": "jarra", "fato": "J"}})"));

    void SetUp() override {
        platform::PreferenceStore::SetCurrent(store);
        Database::EsqueceAvisos();
    }
    void Conta(const char* id, FimDoItem fim, int vezes) {
        for (int i = 0; i < vezes; ++i) ContagemDasLicoes::Conta(id, fim);
    }
};

TEST_F(Licoes, CadaFimDeItemContaNaSuaChaveSeparandoCestoErradoDeTempoEsgotado) {
    Conta("pet", FimDoItem::CERTO, 3);
    Conta("pet", FimDoItem::ERRADO, 2);
    Conta("pet", FimDoItem::EXPIROU, 1);
    EXPECT_EQ(store->GetInt("licao_pet_certas"), 3);
    EXPECT_EQ(store->GetInt("licao_pet_erradas"), 2);
    EXPECT_EQ(store->GetInt("licao_pet_expiradas"), 1);
    const ContagemDoItem c = ContagemDasLicoes::Le("pet");
    EXPECT_EQ(c.certas, 3);
    EXPECT_EQ(c.erradas, 2);
    EXPECT_EQ(c.expiradas, 1);
    EXPECT_EQ(ContagemDasLicoes::Le("copo").certas, 0);
}

TEST_F(Licoes, UmaContagemEstragadaLeZeroSemSerApagadaPelaLeituraENaoPassaDoMaiorInt) {
    store->SetString("licao_pet_erradas", "muitas");
    store->SetInt("licao_copo_erradas", -5);
    store->SetInt("licao_pote_erradas", int64_t{1} << 40);
    store->SetInt("licao_jarra_erradas", std::numeric_limits<int>::max());
    EXPECT_EQ(ContagemDasLicoes::Le("pet").erradas, 0);
    EXPECT_EQ(ContagemDasLicoes::Le("copo").erradas, 0);
    EXPECT_EQ(ContagemDasLicoes::Le("pote").erradas, 0);
    EXPECT_EQ(store->GetString("licao_pet_erradas"), "muitas");
    EXPECT_EQ(store->GetInt("licao_pote_erradas"), int64_t{1} << 40);
    EXPECT_FALSE(log.Lines().empty()) << "a damaged count is reported";
    ContagemDasLicoes::Conta("jarra", FimDoItem::ERRADO);
    EXPECT_EQ(ContagemDasLicoes::Le("jarra").erradas, std::numeric_limits<int>::max());
    // A delivery after the damage starts the count again from what could be read.
    ContagemDasLicoes::Conta("pet", FimDoItem::ERRADO);
    EXPECT_EQ(ContagemDasLicoes::Le("pet").erradas, 1);
}

TEST_F(Licoes, OsMaisConfundidosSaoOsTresMaisVezesNoCestoErradoSemOsQueNuncaErraram) {
    Conta("pet", FimDoItem::ERRADO, 2);
    Conta("copo", FimDoItem::ERRADO, 5);
    Conta("pote", FimDoItem::ERRADO, 2);
    Conta("jarra", FimDoItem::EXPIROU, 9);  // slow, not confused
    const auto tres = ContagemDasLicoes::MaisConfundidos(fatos, 3);
    ASSERT_EQ(tres.size(), 3u);
    EXPECT_EQ(tres[0].fato->id, "copo");
    EXPECT_EQ(tres[0].erradas, 5);
    EXPECT_EQ(tres[1].fato->id, "pet");  // ties keep the catalogue's order
    EXPECT_EQ(tres[2].fato->id, "pote");
    EXPECT_EQ(ContagemDasLicoes::MaisConfundidos(fatos, 1).size(), 1u);
    const ContagemDoItem total = ContagemDasLicoes::Total(fatos);
    EXPECT_EQ(total.erradas, 9);
    EXPECT_EQ(total.expiradas, 9);
    store = std::make_shared<platform::MemoryStore>();
    platform::PreferenceStore::SetCurrent(store);
    EXPECT_TRUE(ContagemDasLicoes::MaisConfundidos(fatos, 3).empty());
}

TEST_F(Licoes, CadaLugarGuardaAsVinteUltimasPartidasDaMaisAntigaParaAMaisNova) {
    EXPECT_TRUE(HistoricoDePartidas::Ultimas(2).empty());
    for (int i = 1; i <= 25; ++i) HistoricoDePartidas::Guarda(2, i * 10);
    HistoricoDePartidas::Guarda(3, 7);
    const auto ultimas = HistoricoDePartidas::Ultimas(2);
    ASSERT_EQ(ultimas.size(), 20u);
    EXPECT_EQ(ultimas.front(), 60);
    EXPECT_EQ(ultimas.back(), 250);
    EXPECT_EQ(HistoricoDePartidas::Ultimas(3), std::vector<int>{7});
    EXPECT_EQ(store->GetInt("historico_2_total"), 25);
}

TEST_F(Licoes, UmHistoricoEstragadoMostraOQueSePodeLerESemNumerosInventados) {
    for (int i = 1; i <= 3; ++i) HistoricoDePartidas::Guarda(1, i);
    store->SetString("historico_1_1", "dois");
    EXPECT_EQ(HistoricoDePartidas::Ultimas(1), (std::vector<int>{1, 3}));
    store->SetString("historico_1_total", "x");
    EXPECT_TRUE(HistoricoDePartidas::Ultimas(1).empty());
    store->SetInt("historico_1_total", std::numeric_limits<int>::max());
    HistoricoDePartidas::Guarda(1, 5);  // never wraps into a negative total
    EXPECT_GT(store->GetInt("historico_1_total"), 0);
    EXPECT_LE(HistoricoDePartidas::Ultimas(1).size(), 20u);
}

}  // namespace
