#include "platform/clock/TrustedClock.h"

#include "platform/clock/AnchoredTrustedClock.h"

namespace platform {

namespace {
std::shared_ptr<TrustedClock>& Slot() {
    static std::shared_ptr<TrustedClock> clock = std::make_shared<AnchoredTrustedClock>();
    return clock;
}
}  // namespace

TrustedClock& TrustedClock::Instance() {
    return *Slot();
}

void TrustedClock::SetInstance(std::shared_ptr<TrustedClock> clock) {
    Slot() = clock ? std::move(clock) : std::make_shared<AnchoredTrustedClock>();
}

}  // namespace platform
