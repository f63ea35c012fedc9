#include "platform/clock/DateTime.h"

#include <algorithm>
#include <cstdio>
#include <ostream>
#include <stdexcept>

#include "platform/clock/LocalZone.h"

namespace platform {

namespace {

constexpr int64_t kDaysTo1970 = 719'162;
constexpr uint64_t kLocalKind = 1ULL << 63;
constexpr uint64_t kUtcKind = 1ULL << 62;
constexpr int64_t kTicksMask = (1LL << 62) - 1;
constexpr int64_t kTicksCeiling = 1LL << 62;

int64_t FloorDiv(int64_t a, int64_t b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

int64_t Clamp(int64_t ticks) {
    return std::clamp<int64_t>(ticks, 0, DateTime::kMaxTicks);
}

// Days since 1970-01-01 of a proleptic Gregorian date (H. Hinnant's algorithm).
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const auto yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

struct Civil {
    int64_t year;
    unsigned month;
    unsigned day;
};

Civil CivilFromDays(int64_t z) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const auto doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t y = static_cast<int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    return {y + (m <= 2), m, d};
}

Civil LocalDate(int64_t localTicks) {
    return CivilFromDays(FloorDiv(localTicks, DateTime::kTicksPerDay) - kDaysTo1970);
}

int64_t TimeOfDay(int64_t localTicks) {
    return localTicks - FloorDiv(localTicks, DateTime::kTicksPerDay) * DateTime::kTicksPerDay;
}

int DaysInMonth(int year, int month) {
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : days[month - 1];
}

}  // namespace

DateTime DateTime::FromUtcTicks(int64_t utcTicks) {
    int64_t utc = Clamp(utcTicks);
    return DateTime(utc, LocalOffsetTicksAt(utc));
}

DateTime DateTime::FromLocalTicks(int64_t localTicks) {
    // A zone changes its offset at most once within a couple of days, so the offsets a day
    // before and a day after are the only candidates.
    const int64_t before = LocalOffsetTicksAt(localTicks - kTicksPerDay);
    const int64_t after = LocalOffsetTicksAt(localTicks + kTicksPerDay);
    std::optional<int64_t> best;
    for (int64_t offset : {before, after, LocalOffsetTicksAt(localTicks - before)}) {
        int64_t utc = localTicks - offset;
        if (LocalOffsetTicksAt(utc) != offset) continue;
        if (!best || utc < *best) best = utc;  // the first of two occurrences
    }
    if (!best) best = localTicks - before;  // inside a gap
    return FromUtcTicks(*best);
}

DateTime DateTime::FromLocal(int year, int month, int day, int hour, int minute, int second,
                             int64_t fractionTicks) {
    bool valid = year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
                 day <= DaysInMonth(year, month) && hour >= 0 && hour < 24 && minute >= 0 &&
                 minute < 60 && second >= 0 && second < 60 && fractionTicks >= 0 &&
                 fractionTicks < kTicksPerSecond;
    if (!valid) {
        char text[96];
        std::snprintf(text, sizeof text,
                      "DateTime::FromLocal: %04d-%02d-%02d %02d:%02d:%02d is no calendar time; "
                      "pass a real date and time of day",
                      year, month, day, hour, minute, second);
        throw std::invalid_argument(text);
    }
    int64_t days = DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day));
    int64_t local = (days + kDaysTo1970) * kTicksPerDay +
                    ((hour * 60LL + minute) * 60 + second) * kTicksPerSecond + fractionTicks;
    return FromLocalTicks(local);
}

int DateTime::Year() const {
    return static_cast<int>(LocalDate(LocalTicks()).year);
}
int DateTime::Month() const {
    return static_cast<int>(LocalDate(LocalTicks()).month);
}
int DateTime::Day() const {
    return static_cast<int>(LocalDate(LocalTicks()).day);
}
int DateTime::Hour() const {
    return static_cast<int>(TimeOfDay(LocalTicks()) / (3600 * kTicksPerSecond));
}
int DateTime::Minute() const {
    return static_cast<int>(TimeOfDay(LocalTicks()) / (60 * kTicksPerSecond) % 60);
}
int DateTime::Second() const {
    return static_cast<int>(TimeOfDay(LocalTicks()) / kTicksPerSecond % 60);
}
int64_t DateTime::FractionTicks() const {
    return TimeOfDay(LocalTicks()) % kTicksPerSecond;
}

int64_t DateTime::ToBinary() const {
    int64_t stored = utc_ < 0 ? kTicksCeiling + utc_ : utc_;
    return static_cast<int64_t>(static_cast<uint64_t>(stored) | kLocalKind);
}

std::optional<DateTime> DateTime::FromBinary(int64_t data) {
    const auto bits = static_cast<uint64_t>(data);
    int64_t ticks = data & kTicksMask;
    if (bits & kLocalKind) {
        // Instants just before year 1 (a positive offset at the very first day) wrap to the top
        // of the 62-bit range when written.
        if (ticks > kTicksCeiling - kTicksPerDay) ticks -= kTicksCeiling;
        if (ticks < 0 || ticks > kMaxTicks) return std::nullopt;
        return FromUtcTicks(ticks);
    }
    if (ticks > kMaxTicks) return std::nullopt;
    // We never write the other two kinds; read them as what they say they are.
    if (bits & kUtcKind) return FromUtcTicks(ticks);
    return FromLocalTicks(ticks);
}

DateTime DateTime::operator+(Ticks d) const {
    int64_t sum;
    if (__builtin_add_overflow(utc_, d.count(), &sum)) sum = d.count() < 0 ? 0 : kMaxTicks;
    return FromUtcTicks(sum);
}

DateTime DateTime::operator-(Ticks d) const {
    int64_t diff;
    if (__builtin_sub_overflow(utc_, d.count(), &diff)) diff = d.count() > 0 ? 0 : kMaxTicks;
    return FromUtcTicks(diff);
}

std::string DateTime::ToString() const {
    Civil c = LocalDate(LocalTicks());
    int64_t off = offset_ / (60 * kTicksPerSecond);
    char sign = off < 0 ? '-' : '+';
    if (off < 0) off = -off;
    char text[64];
    std::snprintf(text, sizeof text, "%04lld-%02u-%02u %02d:%02d:%02d.%07lld %c%02lld:%02lld",
                  static_cast<long long>(c.year), c.month, c.day, Hour(), Minute(), Second(),
                  static_cast<long long>(FractionTicks()), sign, static_cast<long long>(off / 60),
                  static_cast<long long>(off % 60));
    return text;
}

std::ostream& operator<<(std::ostream& out, const DateTime& t) {
    return out << t.ToString();
}

}  // namespace platform
