#include "platform/clock/LocalZone.h"

#include <ctime>

#include "platform/clock/DateTime.h"

namespace platform {

int64_t LocalOffsetTicksAt(int64_t utcTicks) {
    int64_t sinceEpoch = utcTicks - DateTime::kUnixEpochTicks;
    int64_t seconds = sinceEpoch / DateTime::kTicksPerSecond;
    if (sinceEpoch % DateTime::kTicksPerSecond < 0) --seconds;  // floor, not toward zero
    time_t t = static_cast<time_t>(seconds);
    tm local{};
    if (!localtime_r(&t, &local)) return 0;
    return static_cast<int64_t>(local.tm_gmtoff) * DateTime::kTicksPerSecond;
}

void ReloadLocalZone() {
    tzset();
}

}  // namespace platform
