#pragma once
// A fixed time zone and a trusted and a device clock that agree and stand still until moved,
// installed for the life of the object and given back after.
#include <memory>

#include "platform/clock/FakeDeviceClock.h"
#include "platform/clock/ScopedTimeZone.h"
#include "platform/clock/TrustedClock.h"

namespace loja_test {

struct RelogiosFalsos {
    platform::ScopedTimeZone tz{"<-03>3"};
    platform::DateTime inicio = platform::DateTime::FromLocal(2024, 5, 1, 10, 0);
    std::shared_ptr<platform::FakeTrustedClock> confiavel =
        std::make_shared<platform::FakeTrustedClock>(inicio);
    std::shared_ptr<platform::FakeDeviceClock> aparelho =
        std::make_shared<platform::FakeDeviceClock>(inicio);

    RelogiosFalsos() {
        platform::TrustedClock::SetInstance(confiavel);
        platform::DeviceClock::SetCurrent(aparelho);
    }
    ~RelogiosFalsos() {
        platform::TrustedClock::SetInstance(nullptr);
        platform::DeviceClock::SetCurrent(nullptr);
    }
    RelogiosFalsos(const RelogiosFalsos&) = delete;
    RelogiosFalsos& operator=(const RelogiosFalsos&) = delete;

    /// Both clocks move on together.
    void Passa(platform::Ticks d) {
        aparelho->Advance(d);
        confiavel->Advance(d);
    }
};

}  // namespace loja_test
