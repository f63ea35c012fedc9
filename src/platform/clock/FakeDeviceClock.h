#pragma once
/// A device clock that stands still until told to move: tests set it, move it forward and back
/// as a user would move the phone's clock.
#include "platform/clock/DeviceClock.h"

namespace platform {

class FakeDeviceClock : public DeviceClock {
  public:
    explicit FakeDeviceClock(DateTime now = DateTime::FromLocal(2024, 1, 1)) : now_(now) {}
    DateTime Now() const override { return now_; }
    void Set(DateTime now) { now_ = now; }
    void Advance(Ticks by) { now_ = now_ + by; }

  private:
    DateTime now_;
};

}  // namespace platform
