#pragma once
/// The system time zone, as the C library sees it (TZ, else /etc/localtime).
#include <cstdint>

namespace platform {

/// The offset of local time from UTC at a UTC instant given in ticks since 0001-01-01, in
/// ticks; 0 where the C library cannot tell.
int64_t LocalOffsetTicksAt(int64_t utcTicks);

/// Takes a change of TZ or of the system zone into account (the C library caches the zone).
void ReloadLocalZone();

}  // namespace platform
