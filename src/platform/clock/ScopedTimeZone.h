#pragma once
/// For tests: makes `tz` (a TZ value, e.g. "EST5EDT,M3.2.0,M11.1.0" or "America/Sao_Paulo") the
/// system time zone while alive, then restores the previous one. POSIX rule strings need no
/// zone database, so tests that use them run on any machine.
#include <cstdlib>
#include <optional>
#include <string>

#include "platform/clock/LocalZone.h"

namespace platform {

class ScopedTimeZone {
  public:
    explicit ScopedTimeZone(const std::string& tz) {
        if (const char* old = std::getenv("TZ")) previous_ = old;
        ::setenv("TZ", tz.c_str(), 1);
        ReloadLocalZone();
    }
    ~ScopedTimeZone() {
        if (previous_)
            ::setenv("TZ", previous_->c_str(), 1);
        else
            ::unsetenv("TZ");
        ReloadLocalZone();
    }
    ScopedTimeZone(const ScopedTimeZone&) = delete;
    ScopedTimeZone& operator=(const ScopedTimeZone&) = delete;

  private:
    std::optional<std::string> previous_;
};

}  // namespace platform
