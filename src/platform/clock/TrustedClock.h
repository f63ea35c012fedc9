#pragma once
/// The cheat-resistant clock: the current local date-time, unaffected by changes the user makes
/// to the device clock. One instance serves the whole game (`Instance()`, never null: the
/// anchored clock over the system's boot clock unless a test installs another).
#include <memory>

#include "platform/clock/DateTime.h"

namespace platform {

class TrustedClock {
  public:
    virtual ~TrustedClock() = default;
    virtual DateTime Now() = 0;

    static TrustedClock& Instance();
    /// For tests; null restores the system's anchored clock.
    static void SetInstance(std::shared_ptr<TrustedClock> clock);
};

/// A trusted clock that stands still until told to move, for tests of its users.
class FakeTrustedClock : public TrustedClock {
  public:
    explicit FakeTrustedClock(DateTime now = DateTime::FromLocal(2024, 1, 1)) : now_(now) {}
    DateTime Now() override { return now_; }
    void Set(DateTime now) { now_ = now; }
    void Advance(Ticks by) { now_ = now_ + by; }

  private:
    DateTime now_;
};

}  // namespace platform
