#include "platform/clock/BootClock.h"

#include <ctime>
#include <fstream>

#include "platform/clock/DateTime.h"

namespace platform {

int64_t BootClockTicks() {
    timespec ts{};
    // BOOTTIME goes on while the phone sleeps; MONOTONIC would lose the nights.
    if (clock_gettime(CLOCK_BOOTTIME, &ts) != 0) clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<int64_t>(ts.tv_sec) * DateTime::kTicksPerSecond + ts.tv_nsec / 100;
}

std::string BootClockId() {
    std::ifstream in("/proc/sys/kernel/random/boot_id");
    std::string id;
    std::getline(in, id);
    return id;
}

}  // namespace platform
