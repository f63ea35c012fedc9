#pragma once
/// A local date and time with a resolution of one tick (100 ns), counted from midnight at the
/// start of 1 January of year 1 (proleptic Gregorian). A value is an instant plus the offset that
/// the system time zone (TZ, /etc/localtime) has at that instant, so a local time that occurs
/// twice (when clocks go back) is never confused. Arithmetic and comparison are on the instant;
/// results saturate at the first and last representable tick instead of overflowing.
/// ToBinary()/FromBinary() are the stored 64-bit form: kind "local" (bit 63 set) with the UTC
/// ticks in the low 62 bits.
#include <chrono>
#include <compare>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>

namespace platform {

/// A length of time in ticks of 100 ns.
using Ticks = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;

class DateTime {
  public:
    static constexpr int64_t kTicksPerSecond = 10'000'000;
    static constexpr int64_t kTicksPerDay = 86'400 * kTicksPerSecond;
    /// 9999-12-31 23:59:59.9999999, the last representable tick.
    static constexpr int64_t kMaxTicks = 3'155'378'975'999'999'999;
    /// 1970-01-01 00:00:00 UTC.
    static constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;

    /// The first tick, 0001-01-01 00:00 UTC.
    DateTime() = default;

    static DateTime FromUtcTicks(int64_t utcTicks);
    /// A local wall-clock time. A time inside a daylight-saving gap (it never happened) is read
    /// with the offset from before the gap, landing as far after the gap as it claimed to be
    /// inside it (02:30 in a 02:00->03:00 gap is 03:30); a time that occurs twice is the first.
    static DateTime FromLocalTicks(int64_t localTicks);
    /// Same as FromLocalTicks for calendar fields; throws std::invalid_argument when a field
    /// is out of its range.
    static DateTime FromLocal(int year, int month, int day, int hour = 0, int minute = 0,
                              int second = 0, int64_t fractionTicks = 0);

    int64_t UtcTicks() const { return utc_; }
    int64_t LocalTicks() const { return utc_ + offset_; }
    Ticks Offset() const { return Ticks(offset_); }

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    /// Ticks past the whole second, 0 to 9 999 999.
    int64_t FractionTicks() const;

    /// The stored form (see above).
    int64_t ToBinary() const;
    /// Reads any stored form back; nullopt when the number is no representable date-time.
    static std::optional<DateTime> FromBinary(int64_t data);

    DateTime operator+(Ticks d) const;
    DateTime operator-(Ticks d) const;
    friend Ticks operator-(const DateTime& a, const DateTime& b) { return Ticks(a.utc_ - b.utc_); }
    friend bool operator==(const DateTime& a, const DateTime& b) { return a.utc_ == b.utc_; }
    friend std::strong_ordering operator<=>(const DateTime& a, const DateTime& b) {
        return a.utc_ <=> b.utc_;
    }

    /// "2024-03-10 02:30:00.0000000 -03:00", local time and offset; for logs and tests.
    std::string ToString() const;
    friend std::ostream& operator<<(std::ostream& out, const DateTime& t);

  private:
    DateTime(int64_t utc, int64_t offset) : utc_(utc), offset_(offset) {}

    int64_t utc_ = 0;
    int64_t offset_ = 0;
};

}  // namespace platform
