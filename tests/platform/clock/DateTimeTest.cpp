#include "platform/clock/DateTime.h"

#include <gtest/gtest.h>

#include "platform/clock/ScopedTimeZone.h"

using platform::DateTime;
using platform::ScopedTimeZone;
using platform::Ticks;
using namespace std::chrono_literals;

namespace {
// A fixed zone, a northern zone with daylight saving and a southern one with the seasons turned.
const char* const kBrasilia = "<-03>3";
const char* const kNovaYork = "EST5EDT,M3.2.0,M11.1.0";
const char* const kSul = "<-04>4<-03>,M9.1.6/24,M4.1.6/24";
constexpr int64_t kHour = 3600 * DateTime::kTicksPerSecond;
}  // namespace

TEST(DateTime, GuardaAHoraLocalComoTicksUtcComBitDeHoraLocal) {
    ScopedTimeZone tz(kBrasilia);
    DateTime t = DateTime::FromLocal(2024, 1, 1);
    EXPECT_EQ(t.LocalTicks(), 638'396'640'000'000'000);
    EXPECT_EQ(t.UtcTicks(), 638'396'748'000'000'000);
    EXPECT_EQ(t.ToBinary(), -8'584'975'288'854'775'808);
}

TEST(DateTime, CamposDoCalendarioProlepticoVoltamIguais) {
    ScopedTimeZone tz(kBrasilia);
    struct Caso {
        int y, mo, d, h, mi, s;
        int64_t f;
    };
    for (Caso c : {Caso{1, 1, 2, 0, 0, 0, 0}, Caso{1600, 2, 29, 23, 59, 59, 9'999'999},
                   Caso{1900, 3, 1, 12, 0, 0, 1}, Caso{2024, 2, 29, 7, 8, 9, 123},
                   Caso{9999, 12, 31, 20, 59, 59, 9'999'999}}) {
        DateTime t = DateTime::FromLocal(c.y, c.mo, c.d, c.h, c.mi, c.s, c.f);
        EXPECT_EQ(t.Year(), c.y);
        EXPECT_EQ(t.Month(), c.mo);
        EXPECT_EQ(t.Day(), c.d);
        EXPECT_EQ(t.Hour(), c.h);
        EXPECT_EQ(t.Minute(), c.mi);
        EXPECT_EQ(t.Second(), c.s);
        EXPECT_EQ(t.FractionTicks(), c.f);
    }
    EXPECT_THROW(DateTime::FromLocal(2023, 2, 29), std::invalid_argument);
    EXPECT_THROW(DateTime::FromLocal(2024, 13, 1), std::invalid_argument);
    EXPECT_THROW(DateTime::FromLocal(2024, 1, 1, 24), std::invalid_argument);
}

TEST(DateTime, HoraQueNaoExisteNoSaltoDoHorarioDeVeraoCaiDepoisDoSalto) {
    ScopedTimeZone tz(kNovaYork);
    DateTime t = DateTime::FromLocal(2024, 3, 10, 2, 30);  // 02:00 jumps to 03:00
    EXPECT_EQ(t.Hour(), 3);
    EXPECT_EQ(t.Minute(), 30);
    EXPECT_EQ(t.Offset(), Ticks(-4 * kHour));
    EXPECT_EQ(t - DateTime::FromLocal(2024, 3, 10, 1, 30), Ticks(kHour));
}

TEST(DateTime, HoraQueAconteceDuasVezesEAPrimeiraEAmbasVoltamDoArquivo) {
    ScopedTimeZone tz(kNovaYork);
    DateTime primeira = DateTime::FromLocal(2024, 11, 3, 1, 30);  // 02:00 falls back to 01:00
    EXPECT_EQ(primeira.Offset(), Ticks(-4 * kHour));
    DateTime segunda = primeira + 1h;
    EXPECT_EQ(segunda.Hour(), 1);
    EXPECT_EQ(segunda.Offset(), Ticks(-5 * kHour));
    for (DateTime t : {primeira, segunda}) {
        auto lido = DateTime::FromBinary(t.ToBinary());
        ASSERT_TRUE(lido);
        EXPECT_EQ(lido->LocalTicks(), t.LocalTicks());
        EXPECT_EQ(lido->UtcTicks(), t.UtcTicks());
    }
}

TEST(DateTime, LidoNoMesmoFusoDaAMesmaHoraLocalEEmOutroOMesmoInstante) {
    for (const char* escrito : {kBrasilia, kNovaYork, kSul}) {
        for (const char* lido : {kBrasilia, kNovaYork, kSul}) {
            int64_t binario, local, utc;
            {
                ScopedTimeZone tz(escrito);
                DateTime t = DateTime::FromLocal(2024, 7, 15, 18, 45, 12, 3'456'789);
                binario = t.ToBinary();
                local = t.LocalTicks();
                utc = t.UtcTicks();
            }
            ScopedTimeZone tz(lido);
            auto t = DateTime::FromBinary(binario);
            ASSERT_TRUE(t);
            EXPECT_EQ(t->UtcTicks(), utc) << escrito << " -> " << lido;
            EXPECT_EQ(t->LocalTicks() - t->Offset().count(), utc);
            if (escrito == lido) {
                EXPECT_EQ(t->LocalTicks(), local);
            }
        }
    }
}

TEST(DateTime, LeAsOutrasFormasGuardadasERecusaNumerosForaDaFaixa) {
    ScopedTimeZone tz(kBrasilia);
    const int64_t ticks = DateTime::FromLocal(2024, 1, 1).LocalTicks();
    auto semTipo = DateTime::FromBinary(ticks);
    ASSERT_TRUE(semTipo);
    EXPECT_EQ(semTipo->LocalTicks(), ticks);  // a plain local wall time
    auto utc = DateTime::FromBinary(ticks | (1LL << 62));
    ASSERT_TRUE(utc);
    EXPECT_EQ(utc->UtcTicks(), ticks);
    EXPECT_FALSE(DateTime::FromBinary(DateTime::kMaxTicks + 1));
    EXPECT_FALSE(
        DateTime::FromBinary(static_cast<int64_t>((1ULL << 63) | (DateTime::kMaxTicks + 1))));
    EXPECT_FALSE(DateTime::FromBinary(-1));  // every bit set
}

TEST(DateTime, SomaQuePassariaDoFimDoCalendarioParaNoUltimoTique) {
    ScopedTimeZone tz(kBrasilia);
    DateTime t = DateTime::FromLocal(2024, 1, 1);
    EXPECT_EQ((t + Ticks(INT64_MAX)).UtcTicks(), DateTime::kMaxTicks);
    EXPECT_EQ((t - Ticks(INT64_MAX)).UtcTicks(), 0);
    EXPECT_EQ((t + Ticks(INT64_MIN)).UtcTicks(), 0);
    EXPECT_EQ((t - Ticks(INT64_MIN)).UtcTicks(), DateTime::kMaxTicks);
    auto fim = DateTime::FromBinary(DateTime::FromUtcTicks(DateTime::kMaxTicks).ToBinary());
    ASSERT_TRUE(fim);
    EXPECT_EQ(fim->UtcTicks(), DateTime::kMaxTicks);
}

TEST(DateTime, TextoMostraHoraLocalEDeslocamento) {
    ScopedTimeZone tz(kNovaYork);
    EXPECT_EQ(DateTime::FromLocal(2024, 3, 10, 2, 30).ToString(),
              "2024-03-10 03:30:00.0000000 -04:00");
    EXPECT_EQ(DateTime::FromLocal(2024, 1, 2, 3, 4, 5, 6).ToString(),
              "2024-01-02 03:04:05.0000006 -05:00");
}
