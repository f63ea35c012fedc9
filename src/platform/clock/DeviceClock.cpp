#include "platform/clock/DeviceClock.h"

#include <ctime>

#include "platform/clock/LocalZone.h"

namespace platform {

namespace {
std::shared_ptr<DeviceClock>& Slot() {
    static std::shared_ptr<DeviceClock> clock = std::make_shared<SystemDeviceClock>();
    return clock;
}
}  // namespace

DeviceClock& DeviceClock::Current() {
    return *Slot();
}

void DeviceClock::SetCurrent(std::shared_ptr<DeviceClock> clock) {
    Slot() = clock ? std::move(clock) : std::make_shared<SystemDeviceClock>();
}

DateTime SystemDeviceClock::Now() const {
    ReloadLocalZone();
    timespec ts{};
    clock_gettime(CLOCK_REALTIME, &ts);
    int64_t ticks = DateTime::kUnixEpochTicks +
                    static_cast<int64_t>(ts.tv_sec) * DateTime::kTicksPerSecond + ts.tv_nsec / 100;
    return DateTime::FromUtcTicks(ticks);
}

}  // namespace platform
