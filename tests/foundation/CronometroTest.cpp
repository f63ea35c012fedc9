#include "foundation/Cronometro.h"

#include <gtest/gtest.h>

#include "foundation/Database.h"
#include "platform/clock/AnchoredTrustedClock.h"
#include "platform/clock/FakeDeviceClock.h"
#include "platform/clock/ScopedTimeZone.h"
#include "platform/clock/TrustedClock.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/store/MemoryStore.h"
#include "platform/store/SqliteStore.h"
#include "platform/store/TempDir.h"

using namespace platform;
using namespace std::chrono_literals;

namespace {

struct CronometroTest : ::testing::Test {
    ScopedTimeZone tz{"<-03>3"};
    DateTime inicio = DateTime::FromLocal(2024, 5, 1, 10, 0);
    std::shared_ptr<FakeTrustedClock> confiavel = std::make_shared<FakeTrustedClock>(inicio);
    std::shared_ptr<FakeDeviceClock> aparelho = std::make_shared<FakeDeviceClock>(inicio);
    std::shared_ptr<MemoryStore> store = std::make_shared<MemoryStore>();
    Engine engine;

    void SetUp() override {
        TrustedClock::SetInstance(confiavel);
        DeviceClock::SetCurrent(aparelho);
        PreferenceStore::SetCurrent(store);
        engine.RegisterScene("menu", [](Scene&) {});
        engine.LoadSceneNow("menu");
    }
    void TearDown() override {
        TrustedClock::SetInstance(nullptr);
        DeviceClock::SetCurrent(nullptr);
        PreferenceStore::SetCurrent(nullptr);
    }
    Cronometro& Novo(Cronometro::Escala escala, int quantidade) {
        return engine.Create("cronometro").Add<Cronometro>([&](Cronometro& c) {
            c.tipoTempo = escala;
            c.quantidade = quantidade;
        });
    }
    void Passa(Ticks d) {
        aparelho->Advance(d);
        confiavel->Advance(d);
    }
};

}  // namespace

TEST_F(CronometroTest, TrintaMinutosMostramVinteENoveELogoDepoisDoInicioECorremTrintaMinutos) {
    Cronometro& c = Novo(Cronometro::Escala::MINUTOS, 30);
    c.LigaCronometro("cronometro_missao");
    EXPECT_EQ(c.ToString(), " 00:30:00");
    Passa(1ms);
    EXPECT_EQ(c.ToString(), " 00:29:59");
    EXPECT_EQ(c.GetMinutos(), 29);
    Passa(30min - 1ms - Ticks(1));
    EXPECT_TRUE(c.IsTempoAtivo());
    EXPECT_TRUE(Cronometro::IsTempoAtivo("cronometro_missao"));
    Passa(Ticks(1));  // the exact end instant is over
    EXPECT_FALSE(c.IsTempoAtivo());
    EXPECT_FALSE(Cronometro::IsTempoAtivo("cronometro_missao"));
    EXPECT_EQ(c.ToString(), " 00:00:00");
}

TEST_F(CronometroTest, MostraHorasDentroDoDiaENegativoDepoisDoFim) {
    struct Caso {
        Ticks restante;
        const char* texto;
    };
    Cronometro& c = Novo(Cronometro::Escala::SEGUNDOS, 0);
    for (Caso caso : {Caso{26h + 5min, " 02:05:00"}, Caso{1h + 5min + 9s + 999ms, " 01:05:09"},
                      Caso{-(1h + 5min + 9s), " -01:-05:-09"}, Caso{-500ms, " 00:00:00"},
                      Caso{100h + 59min + 59s, " 04:59:59"}}) {
        c.timeStamp = aparelho->Now() + caso.restante;
        EXPECT_EQ(c.ToString(), caso.texto);
    }
    EXPECT_EQ(c.GetHoras(), 4);
    c.timeStamp = aparelho->Now() - (1h + 5min + 9s);
    EXPECT_EQ(c.GetHoras(), -1);
    EXPECT_EQ(c.GetMinutos(), -5);
    EXPECT_EQ(c.GetSegundos(), -9);
}

TEST_F(CronometroTest, CadaUnidadeSomaExatamenteEQuantidadeEnormeParaNoFimDoCalendario) {
    struct Caso {
        Cronometro::Escala escala;
        int quantidade;
        Ticks soma;
    };
    for (Caso caso :
         {Caso{Cronometro::Escala::HORAS, 2, 2h}, Caso{Cronometro::Escala::MINUTOS, 45, 45min},
          Caso{Cronometro::Escala::SEGUNDOS, 90, 90s}, Caso{Cronometro::Escala::HORAS, -3, -3h}}) {
        Cronometro& c = Novo(caso.escala, caso.quantidade);
        c.LigaCronometro("k");
        EXPECT_EQ(c.timeStamp - inicio, caso.soma);
        EXPECT_EQ(c.IsTempoAtivo(), caso.quantidade > 0);
    }
    Cronometro& enorme = Novo(Cronometro::Escala::HORAS, INT32_MAX);
    enorme.LigaCronometro("k");
    EXPECT_EQ(enorme.timeStamp.UtcTicks(), DateTime::kMaxTicks);
    EXPECT_EQ(Database::GeTimeStamp("k", {}).UtcTicks(), DateTime::kMaxTicks);
}

TEST_F(CronometroTest, NovoInicioSubstituiUmFimGuardadoAindaNoFuturo) {
    Database::SeTimeStamp("Key_poder_validadeDOBRO", inicio + 5h);
    Cronometro& c = Novo(Cronometro::Escala::MINUTOS, 30);
    c.chave = "Key_poder_validadeDOBRO";
    c.RecuperaTempoAtualOuGravado(false);
    EXPECT_EQ(Database::GeTimeStamp("Key_poder_validadeDOBRO", {}), inicio + 30min);
    EXPECT_EQ(c.timeStamp, inicio + 30min);
}

TEST_F(CronometroTest, RetomarPrefereOFimGuardadoEOGravaDeNovo) {
    Database::SeTimeStamp("cronometro_missao", inicio + 5h);
    Cronometro& c = Novo(Cronometro::Escala::MINUTOS, 30);
    c.chave = "cronometro_missao";
    c.RecuperaTempoAtualOuGravado(true);
    EXPECT_EQ(c.timeStamp, inicio + 5h);
    store->DeleteKey("cronometro_missao");
    c.RecuperaTempoAtualOuGravado(true);  // nothing stored: a fresh end, written
    EXPECT_EQ(Database::GeTimeStamp("cronometro_missao", {}), inicio + 30min);
}

TEST_F(CronometroTest, VoltarDaPausaRecarregaOFimGuardadoMasPausarNao) {
    Cronometro& c = Novo(Cronometro::Escala::MINUTOS, 30);
    c.LigaCronometro("cronometro_missao");
    Database::SeTimeStamp("cronometro_missao", inicio + 2h);  // e.g. another countdown restarted
    engine.ApplicationPause(true);
    EXPECT_EQ(c.timeStamp, inicio + 30min);
    engine.ApplicationPause(false);
    EXPECT_EQ(c.timeStamp, inicio + 2h);
    Cronometro& semChave = Novo(Cronometro::Escala::MINUTOS, 30);
    engine.ApplicationPause(false);
    EXPECT_EQ(semChave.timeStamp, DateTime());
}

TEST_F(CronometroTest, DepoisDeFecharEAbrirOJogoTesteEstaticoEComponenteVeemOMesmoFim) {
    TempDir dir;
    PreferenceStore::SetCurrent(SqliteStore::Open(dir.Path()));
    Novo(Cronometro::Escala::HORAS, 24).LigaCronometro("cronometro_missao");
    const DateTime fim = inicio + 24h;
    PreferenceStore::SetCurrent(nullptr);  // the game closes (the store flushes as it goes)
    Passa(3h);
    PreferenceStore::SetCurrent(SqliteStore::Open(dir.Path()));
    EXPECT_TRUE(Cronometro::IsTempoAtivo("cronometro_missao"));
    Cronometro& painel = Novo(Cronometro::Escala::HORAS, 1);
    painel.SetChave("cronometro_missao");
    EXPECT_EQ(painel.timeStamp, fim);
    EXPECT_EQ(painel.ToString(), " 21:00:00");
}

TEST_F(CronometroTest, AdiantarORelogioDoAparelhoEncurtaOTempoMostrado) {
    Cronometro& c = Novo(Cronometro::Escala::MINUTOS, 30);
    c.LigaCronometro("cronometro_missao");
    aparelho->Advance(10min);
    EXPECT_EQ(c.ToString(), " 00:20:00");
    aparelho->Advance(20min);
    EXPECT_FALSE(Cronometro::IsTempoAtivo("cronometro_missao"));
}

TEST_F(CronometroTest, ChaveSemTempoNuncaEstaCorrendoMesmoComORelogioDoAparelhoAtrasado) {
    aparelho->Advance(-48h);  // the trusted clock now runs two days ahead
    EXPECT_FALSE(Cronometro::IsTempoAtivo("Key_poder_validadePULA"));
    store->SetString("Key_poder_validadePULA", "0");
    EXPECT_FALSE(Cronometro::IsTempoAtivo("Key_poder_validadePULA"));
    Cronometro& c = Novo(Cronometro::Escala::MINUTOS, 30);
    c.SetChave("cronometro_missao");  // nothing stored: the trusted clock's now
    EXPECT_EQ(c.timeStamp, confiavel->Now());
    EXPECT_FALSE(store->HasKey("cronometro_missao"));  // nothing written
}

TEST_F(CronometroTest, ComDebugEscreveChaveETempoACadaQuadro) {
    Cronometro& c = Novo(Cronometro::Escala::SEGUNDOS, 65);
    c.debug = true;
    Log::Capture log;
    engine.Frame(0.02);
    EXPECT_TRUE(log.Lines().empty());  // no key yet
    c.LigaCronometro("k");
    engine.Frame(0.02);
    engine.Frame(0.02);
    EXPECT_EQ(log.Lines(), (std::vector<std::string>{"k   00:01:05", "k   00:01:05"}));
}

// The issue a child ran into: one start with the phone's clock a year ahead, then the clock set
// right and the phone restarted. A countdown started after that runs its own length, not a year.
TEST_F(CronometroTest, DepoisDeAcertarORelogioEReiniciarOTelefoneUmaContagemDuraOQueDeve) {
    int64_t boot = 100 * DateTime::kTicksPerSecond;
    std::string bootId = "boot-1";
    auto ligaOJogo = [&] {
        AnchoredTrustedClock::Sources fontes{[&] { return boot; }, [&] { return bootId; },
                                             [&] { return aparelho->Now(); },
                                             [&]() -> PreferenceStore* { return store.get(); }};
        TrustedClock::SetInstance(std::make_shared<AnchoredTrustedClock>(fontes));
    };
    aparelho->Advance(365 * 24h);
    ligaOJogo();
    Novo(Cronometro::Escala::MINUTOS, 30).LigaCronometro("cronometro_missao");
    aparelho->Set(inicio);  // set right, the same boot
    boot = 5 * DateTime::kTicksPerSecond;
    bootId = "boot-2";
    ligaOJogo();
    Cronometro& c = Novo(Cronometro::Escala::MINUTOS, 30);
    c.LigaCronometro("cronometro_missao");
    EXPECT_EQ(c.ToString(), " 00:30:00");
    aparelho->Advance(30min);
    boot += Ticks(30min).count();
    EXPECT_FALSE(Cronometro::IsTempoAtivo("cronometro_missao"));
}
