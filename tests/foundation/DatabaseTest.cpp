#include "foundation/Database.h"

#include <gtest/gtest.h>

#include "foundation/ChavesPreferencia.h"
#include "platform/clock/ScopedTimeZone.h"
#include "platform/core/Log.h"
#include "platform/store/MemoryStore.h"

using platform::DateTime;
using platform::MemoryStore;
using platform::PreferenceStore;
using platform::ScopedTimeZone;

namespace {

class ContaFlush : public MemoryStore {
  public:
    bool Flush() override {
        ++flushes;
        return true;
    }
    int flushes = 0;
};

class DatabaseTest : public ::testing::Test {
  protected:
    void SetUp() override {
        PreferenceStore::SetCurrent(store);
        Database::EsqueceAvisos();
    }
    void TearDown() override {
        PreferenceStore::SetCurrent(nullptr);
        Database::SetConsultaLoja({});
    }
    std::shared_ptr<ContaFlush> store = std::make_shared<ContaFlush>();
};

const char* const kBrasilia = "<-03>3";
const char* const kNovaYork = "EST5EDT,M3.2.0,M11.1.0";

}  // namespace

TEST_F(DatabaseTest, GastarOSaldoInteiroDeixaZeroEUmAMaisERecusado) {
    Database::GanhaMoedas(30);
    EXPECT_FALSE(Database::GastaMoedas(31));
    EXPECT_EQ(Database::GetMoedas(), 30);
    EXPECT_TRUE(Database::GastaMoedas(30));
    EXPECT_EQ(Database::GetMoedas(), 0);
    EXPECT_EQ(store->FindInt("Moedas"), 0);
}

TEST_F(DatabaseTest, GastoNegativoNaoCriaMoedas) {
    Database::GanhaMoedas(10);
    platform::Log::Capture log;
    EXPECT_FALSE(Database::GastaMoedas(-5));
    EXPECT_EQ(Database::GetMoedas(), 10);
    EXPECT_TRUE(log.Contains("GastaMoedas(-5)"));
}

TEST_F(DatabaseTest, SaldoGuardadoAbsurdoViraUmValorSeguroSemApagarOArquivo) {
    struct Caso {
        int64_t guardado;
        int lido;
    };
    for (Caso c : {Caso{-40, 0}, Caso{int64_t{1} << 40, 0}, Caso{INT32_MAX, INT32_MAX}}) {
        store->SetInt("Moedas", c.guardado);
        platform::Log::Capture log;
        EXPECT_EQ(Database::GetMoedas(), c.lido) << c.guardado;
        EXPECT_EQ(store->FindInt("Moedas"), c.guardado);  // a read never rewrites
        EXPECT_EQ(log.Lines().size(), c.guardado == INT32_MAX ? 0u : 1u);
    }
    store->SetString("Moedas", "muitas");
    platform::Log::Capture log;
    EXPECT_EQ(Database::GetMoedas(), 0);
    EXPECT_TRUE(log.Contains("guarda um texto"));
    Database::GanhaMoedas(5);
    EXPECT_EQ(Database::GetMoedas(), 5);
}

TEST_F(DatabaseTest, GanharMoedasParaNoMaiorIntEmVezDeVirarNegativo) {
    Database::GanhaMoedas(INT32_MAX - 1);
    Database::GanhaMoedas(10);
    EXPECT_EQ(Database::GetMoedas(), INT32_MAX);
}

TEST_F(DatabaseTest, RecordeUsaONumeroDoLugarNaChave) {
    EXPECT_EQ(Database::GetBestScore(ToInt(CenariosNome::LAGO)), 0);  // never played
    Database::SetBestScore(ToInt(CenariosNome::LAGO), 1234);
    EXPECT_EQ(store->FindInt("BestScore4"), 1234);
    EXPECT_EQ(Database::GetBestScore(4), 1234);
    Database::SetBestScore(4, 10);  // no comparison here
    EXPECT_EQ(Database::GetBestScore(4), 10);
}

TEST_F(DatabaseTest, ChavesEValoresPadraoDosRegistrosSimples) {
    EXPECT_EQ(Database::GetIndiceMensagem(), 0);
    EXPECT_EQ(Database::GetIndiceMissao(), 0);
    EXPECT_EQ(Database::GetMissao(), "");
    Database::SetIndiceMensagem(3);
    Database::SetIndiceMissao(7);
    Database::SetMissao("{\"tipo\":2}");
    EXPECT_EQ(store->FindInt("IndiceMensagem"), 3);
    EXPECT_EQ(store->FindInt("indiceMissao"), 7);
    EXPECT_EQ(store->FindString("Missao"), "{\"tipo\":2}");
    EXPECT_EQ(ChavePoderValidade(ItemTipo::DOBRO),
              "Key_poder_validade"
              "DOBRO");
    EXPECT_EQ(ChaveItemCompra(ItemTipo::PULA),
              "key_item_compra"
              "PULA");
    EXPECT_EQ(ChavePersonagem(ToString(EnumPersonagem::Tavico), SUFIXO_PONTOS), "TavicoPONTOS");
    EXPECT_EQ(store->flushes, 0);  // durable at pause and quit, not on every write
}

TEST_F(DatabaseTest, TimeStampAusenteZeroOuIlegivelDaOPadraoDoChamador) {
    ScopedTimeZone tz(kBrasilia);
    const DateTime padrao = DateTime::FromLocal(2024, 6, 1, 12, 0);
    EXPECT_EQ(Database::GeTimeStamp("cronometro_missao", padrao), padrao);
    struct Caso {
        const char* texto;
        bool avisa;
    };
    for (Caso c : {Caso{"0", false}, Caso{"abc", true}, Caso{"", true}, Caso{"12x", true},
                   Caso{"99999999999999999999", true}, Caso{"-1", true}}) {
        store->SetString("cronometro_missao", c.texto);
        platform::Log::Capture log;
        EXPECT_EQ(Database::GeTimeStamp("cronometro_missao", padrao), padrao) << c.texto;
        EXPECT_EQ(log.Lines().size(), c.avisa ? 1u : 0u) << c.texto;
    }
}

TEST_F(DatabaseTest, TimeStampGuardadoTemOFormatoBinarioDeHoraLocal) {
    ScopedTimeZone tz(kBrasilia);
    Database::SeTimeStamp("cronometro_missao", DateTime::FromLocal(2024, 1, 1));
    EXPECT_EQ(store->FindString("cronometro_missao"), "-8584975288854775808");
    // A plain wall time without the local flag, as a hand-edited file might hold.
    store->SetString("Key_poder_validadeDOBRO", " +638396640000000000 ");
    EXPECT_EQ(Database::GeTimeStamp("Key_poder_validadeDOBRO", {}),
              DateTime::FromLocal(2024, 1, 1));
}

TEST_F(DatabaseTest, TimeStampLidoNoMesmoFusoEIgualAoTiqueEEmOutroEOMesmoInstante) {
    DateTime escrito;
    {
        ScopedTimeZone tz(kBrasilia);
        escrito = DateTime::FromLocal(2024, 11, 3, 2, 30, 15, 1'234'567);
        Database::SeTimeStamp("cronometro_missao", escrito);
        DateTime lido = Database::GeTimeStamp("cronometro_missao", {});
        EXPECT_EQ(lido.LocalTicks(), escrito.LocalTicks());
    }
    ScopedTimeZone tz(kNovaYork);
    DateTime lido = Database::GeTimeStamp("cronometro_missao", {});
    EXPECT_EQ(lido.UtcTicks(), escrito.UtcTicks());
    EXPECT_EQ(lido.Hour(), 1);  // 05:30 UTC is 01:30 EDT in New York that night
    EXPECT_EQ(lido.Minute(), 30);
}

TEST_F(DatabaseTest, StatusDoItemSoEVerdadeComOTextoExato) {
    const std::string chave = ChaveItemCompra(ItemTipo::PULA);
    EXPECT_FALSE(Database::GetStatusItemLoja(chave, "ADQUIRIDO"));
    Database::SetPrefsItemLoja(chave, "DISPONIVEL");
    EXPECT_FALSE(Database::GetStatusItemLoja(chave, "ADQUIRIDO"));
    EXPECT_TRUE(Database::GetStatusItemLoja(chave, "DISPONIVEL"));
    store->SetString(chave, "adquirido");
    platform::Log::Capture log;
    EXPECT_FALSE(Database::GetStatusItemLoja(chave, "ADQUIRIDO"));
    EXPECT_FALSE(Database::GetStatusItemLoja(chave, "DISPONIVEL"));
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains("nem ADQUIRIDO"));
}

TEST_F(DatabaseTest, RegistrosDaLojaVaoAoDiscoNaHora) {
    Database::SetPrefsItemLoja("key_rabisco_atual", "BIBO");
    EXPECT_EQ(store->flushes, 1);
    EXPECT_EQ(store->FindString("key_rabisco_atual"), "BIBO");
}

TEST_F(DatabaseTest, LojaAusenteNaoTemPoderesEORabiscoEQuinzo) {
    for (const auto& m : Members<ItemTipo>()) EXPECT_FALSE(Database::GetPoderLoja(m.valor));
    EXPECT_EQ(Database::GetRabiscoLoja(), ItemTipo::QUINZO);
    store->SetString("key_rabisco_atual", "BIBO");  // the store is not read
    EXPECT_EQ(Database::GetRabiscoLoja(), ItemTipo::QUINZO);
    Database::SetConsultaLoja(
        {[](ItemTipo p) { return p == ItemTipo::DOBRO; }, [] { return ItemTipo::TAVICO; }});
    EXPECT_TRUE(Database::GetPoderLoja(ItemTipo::DOBRO));
    EXPECT_FALSE(Database::GetPoderLoja(ItemTipo::PULA));
    EXPECT_EQ(Database::GetRabiscoLoja(), ItemTipo::TAVICO);
}
