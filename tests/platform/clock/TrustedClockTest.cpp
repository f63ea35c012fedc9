#include "platform/clock/AnchoredTrustedClock.h"

#include <gtest/gtest.h>

#include "platform/clock/DeviceClock.h"
#include "platform/clock/FakeDeviceClock.h"
#include "platform/clock/ScopedTimeZone.h"
#include "platform/store/PreferenceStore.h"

#include <map>
#include <variant>

using namespace platform;
using namespace std::chrono_literals;

namespace {

// The clock lives below the store library: this small map stands in for the saved progress.
class MemoryStore : public PreferenceStore {
  public:
    std::optional<int64_t> FindInt(std::string_view key) const override {
        auto it = values_.find(key);
        if (it == values_.end() || !std::holds_alternative<int64_t>(it->second)) return {};
        return std::get<int64_t>(it->second);
    }
    std::optional<std::string> FindString(std::string_view key) const override {
        auto it = values_.find(key);
        if (it == values_.end() || !std::holds_alternative<std::string>(it->second)) return {};
        return std::get<std::string>(it->second);
    }
    void SetInt(std::string_view key, int64_t value) override { values_[std::string(key)] = value; }
    void SetString(std::string_view key, std::string_view value) override {
        values_[std::string(key)] = std::string(value);
    }
    bool HasKey(std::string_view key) const override { return values_.count(key) > 0; }
    void DeleteKey(std::string_view key) override { values_.erase(std::string(key)); }
    bool Flush() override { return true; }
    std::vector<std::string> Keys() const override { return {}; }

  private:
    std::map<std::string, std::variant<int64_t, std::string>, std::less<>> values_;
};

// A phone: a boot clock, a boot id, a device clock the child can move, and the saved progress.
struct Telefone {
    ScopedTimeZone tz{"<-03>3"};
    int64_t boot = 1'000 * DateTime::kTicksPerSecond;
    std::string bootId = "boot-1";
    FakeDeviceClock device{DateTime::FromLocal(2024, 5, 1, 10, 0)};
    MemoryStore store;

    AnchoredTrustedClock::Sources Sources() {
        return {[this] { return boot; }, [this] { return bootId; }, [this] { return device.Now(); },
                [this]() -> PreferenceStore* { return &store; }};
    }
    void Passa(Ticks d) {
        boot += d.count();
        device.Advance(d);
    }
    void Reinicia() {
        boot = 5 * DateTime::kTicksPerSecond;
        bootId = "boot-2";
    }
};

}  // namespace

TEST(TrustedClock, MudarORelogioDoAparelhoNaoMudaAHoraConfiavel) {
    Telefone t;
    AnchoredTrustedClock clock(t.Sources());
    DateTime inicio = clock.Now();
    EXPECT_EQ(inicio, t.device.Now());
    t.Passa(10min);
    t.device.Advance(48h);
    EXPECT_EQ(clock.Now() - inicio, Ticks(10min));
    t.device.Advance(-240h);
    t.Passa(5min);
    EXPECT_EQ(clock.Now() - inicio, Ticks(15min));
}

TEST(TrustedClock, OutraExecucaoNoMesmoBootContinuaDoQueFoiGuardado) {
    Telefone t;
    DateTime visto = AnchoredTrustedClock(t.Sources()).Now();
    t.Passa(1h);
    t.device.Advance(-72h);  // moved back while the game was closed
    EXPECT_EQ(AnchoredTrustedClock(t.Sources()).Now() - visto, Ticks(1h));
}

TEST(TrustedClock, DepoisDeReiniciarSegueOAparelhoComoEleEstiver) {
    Telefone t;
    AnchoredTrustedClock(t.Sources()).Now();
    int boots = 1;
    for (Ticks mudanca : {Ticks(2h), Ticks(-30 * 24h)}) {
        t.Reinicia();
        t.bootId = "boot-" + std::to_string(++boots);
        t.device.Advance(mudanca);
        EXPECT_EQ(AnchoredTrustedClock(t.Sources()).Now(), t.device.Now());
    }
}

// A child moves the clock a year on before the game first starts in a boot: that boot's
// countdowns end late. Once the clock is set right, the next boot's countdowns end on time.
TEST(TrustedClock, UmRelogioAdiantadoSaiDaHoraConfiavelNoBootSeguinte) {
    const Ticks contagem = 30min;
    struct Caso {
        const char* nome;
        bool arquivoNovo;
    };
    for (Caso caso : {Caso{"arquivo novo", true}, Caso{"primeira vez depois de ligar", false}}) {
        SCOPED_TRACE(caso.nome);
        Telefone t;
        if (!caso.arquivoNovo) AnchoredTrustedClock(t.Sources()).Now();
        t.Reinicia();
        const DateTime real = t.device.Now();
        t.device.Advance(365 * 24h);
        EXPECT_EQ(AnchoredTrustedClock(t.Sources()).Now() - real, Ticks(365 * 24h));
        t.device.Set(real);  // set right: this boot still runs a year ahead, as before
        EXPECT_GE(AnchoredTrustedClock(t.Sources()).Now() - t.device.Now(), Ticks(365 * 24h));
        t.Reinicia();
        t.bootId = "boot-3";
        t.Passa(1h);
        const DateTime fim = AnchoredTrustedClock(t.Sources()).Now() + contagem;
        EXPECT_GT(fim - t.device.Now(), Ticks(0));
        EXPECT_LE(fim - t.device.Now(), contagem);
    }
}

TEST(TrustedClock, BootClockQueRecuaContaComoNovoBootMesmoSemIdentificador) {
    Telefone t;
    t.bootId.clear();
    DateTime visto = AnchoredTrustedClock(t.Sources()).Now();
    t.boot = 1;  // the boot clock started again: the phone was restarted
    t.device.Set(visto + 3h);
    EXPECT_EQ(AnchoredTrustedClock(t.Sources()).Now(), visto + 3h);
}

TEST(TrustedClock, TrocarDeArquivoDePreferenciasNaoFazAHoraVoltar) {
    Telefone t;
    MemoryStore outro;
    // The second store says the time was much later: the clock may move forward, never back.
    outro.SetInt(AnchoredTrustedClock::kKeyLastUtc, (t.device.Now() + 24h).UtcTicks());
    outro.SetInt(AnchoredTrustedClock::kKeyLastBoot, t.boot);
    outro.SetString(AnchoredTrustedClock::kKeyBootId, t.bootId);
    PreferenceStore* atual = &t.store;
    auto sources = t.Sources();
    sources.store = [&] { return atual; };
    AnchoredTrustedClock clock(sources);
    DateTime antes = clock.Now();
    atual = &outro;
    EXPECT_EQ(clock.Now() - antes, Ticks(24h));
    atual = &t.store;
    EXPECT_EQ(clock.Now() - antes, Ticks(24h));
}

TEST(TrustedClock, SemArquivoDePreferenciasAindaAndaComOBoot) {
    Telefone t;
    auto sources = t.Sources();
    sources.store = [] { return static_cast<PreferenceStore*>(nullptr); };
    AnchoredTrustedClock clock(sources);
    DateTime inicio = clock.Now();
    t.Passa(3s);
    t.device.Advance(-1h);
    EXPECT_EQ(clock.Now() - inicio, Ticks(3s));
}

TEST(TrustedClock, AsInstanciasDoSistemaFuncionamELembramOQueForamTrocadas) {
    DateTime agora = DeviceClock::Current().Now();
    EXPECT_LT(std::chrono::abs(TrustedClock::Instance().Now() - agora), Ticks(1h));
    auto fake = std::make_shared<FakeTrustedClock>(DateTime::FromLocal(2030, 1, 1));
    TrustedClock::SetInstance(fake);
    EXPECT_EQ(TrustedClock::Instance().Now(), fake->Now());
    TrustedClock::SetInstance(nullptr);
    EXPECT_LT(std::chrono::abs(TrustedClock::Instance().Now() - agora), Ticks(1h));
}
