#pragma once
/// The device's own clock: the local date-time as the user has set it, free to jump both ways.
/// One clock is current at a time (`Current()`, never null: the system clock unless a test
/// installs a fake).
#include <memory>

#include "platform/clock/DateTime.h"

namespace platform {

class DeviceClock {
  public:
    virtual ~DeviceClock() = default;
    virtual DateTime Now() const = 0;

    static DeviceClock& Current();
    /// Null restores the system clock.
    static void SetCurrent(std::shared_ptr<DeviceClock> clock);
};

/// CLOCK_REALTIME with the system time zone, re-read on every call so that a change of zone
/// while the game runs is seen.
class SystemDeviceClock : public DeviceClock {
  public:
    DateTime Now() const override;
};

}  // namespace platform
