#pragma once
// The mission rules on an in-memory store that counts its flushes, with a trusted and a device
// clock that stand still until a test moves them, in a fixed time zone.
#include <gtest/gtest.h>

#include <memory>

#include "foundation/Cronometro.h"
#include "foundation/Database.h"
#include "missions/ControleMissoes.h"
#include "platform/clock/FakeDeviceClock.h"
#include "platform/clock/ScopedTimeZone.h"
#include "platform/clock/TrustedClock.h"
#include "platform/store/MemoryStore.h"

namespace missoes_test {

using platform::DateTime;
using platform::Ticks;

class ContaFlush : public platform::MemoryStore {
  public:
    bool Flush() override {
        ++flushes;
        return true;
    }
    int flushes = 0;
};

/// The clocks and the store of the mission rules: installed while alive, then the real ones
/// again. Both clocks move together, as they do while nobody touches the phone's clock.
struct AmbienteMissoes {
    platform::ScopedTimeZone tz{"<-03>3"};
    DateTime inicio = DateTime::FromLocal(2024, 5, 1, 10, 0);
    std::shared_ptr<platform::FakeTrustedClock> confiavel =
        std::make_shared<platform::FakeTrustedClock>(inicio);
    std::shared_ptr<platform::FakeDeviceClock> aparelho =
        std::make_shared<platform::FakeDeviceClock>(inicio);
    std::shared_ptr<ContaFlush> store = std::make_shared<ContaFlush>();

    AmbienteMissoes() {
        platform::TrustedClock::SetInstance(confiavel);
        platform::DeviceClock::SetCurrent(aparelho);
        platform::PreferenceStore::SetCurrent(store);
        ControleMissoes::ReiniciaEstado();
    }
    ~AmbienteMissoes() {
        ControleMissoes::ReiniciaEstado();
        platform::TrustedClock::SetInstance(nullptr);
        platform::DeviceClock::SetCurrent(nullptr);
        platform::PreferenceStore::SetCurrent(nullptr);
    }
    void Passa(Ticks d) {
        aparelho->Advance(d);
        confiavel->Advance(d);
    }
};

struct Missoes : ::testing::Test, AmbienteMissoes {
    using TIPO = ControleMissoes::TIPO_MISSAO;

    /// The band's countdown: a daily mission.
    Cronometro cronometro;

    void SetUp() override {
        cronometro.tipoTempo = Cronometro::Escala::HORAS;
        cronometro.quantidade = 24;
    }

    std::string Guardada() const { return store->GetString("Missao"); }
    const ControleMissoes::Missao& Atual() const { return ControleMissoes::MissaoAtual(); }

    /// The mission of catalogue record `indice`, handed out and started.
    void Inicia(int indice) {
        store->SetInt("indiceMissao", indice);
        ControleMissoes::CriaOuRecuperaMissao();
        ControleMissoes::IniciaMissao(cronometro);
    }
};

}  // namespace missoes_test
