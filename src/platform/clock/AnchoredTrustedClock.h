#pragma once
/// The trusted clock of the game. Within one boot of the device it is the time it saw first
/// plus the time elapsed on the boot clock (CLOCK_BOOTTIME, which also counts sleep), so moving
/// the device clock changes nothing. The last trusted time seen is kept in the preference store
/// with the boot it belongs to: a later run in the same boot continues from it, and after a
/// reboot the clock takes the device clock as it is, so a clock that was wrong at one boot heals
/// at the next. It never runs backward within a boot. Its limits are told in the README
/// (trusted clock).
#include <functional>
#include <memory>
#include <string>

#include "platform/clock/TrustedClock.h"

namespace platform {

class PreferenceStore;

class AnchoredTrustedClock : public TrustedClock {
  public:
    /// Where the clock gets its readings; the system's by default, fakes in tests.
    struct Sources {
        std::function<int64_t()> bootTicks;       // elapsed since boot, in ticks; never decreases
        std::function<std::string()> bootId;      // names the current boot; empty if unknown
        std::function<DateTime()> deviceNow;      // the device clock
        std::function<PreferenceStore*()> store;  // where the last time seen is kept; may be null
    };
    static Sources SystemSources();

    static constexpr const char* kKeyLastUtc = "trusted_clock.last_utc_ticks";
    static constexpr const char* kKeyLastBoot = "trusted_clock.last_boot_ticks";
    static constexpr const char* kKeyBootId = "trusted_clock.boot_id";

    /// The store that SystemSources() persists in. The preference store calls this whenever a
    /// store becomes current, so the clock always keeps its record with the game's progress.
    static void PersistIn(std::weak_ptr<PreferenceStore> store);

    explicit AnchoredTrustedClock(Sources sources = SystemSources());
    DateTime Now() override;

  private:
    void Anchor(PreferenceStore* store);

    Sources sources_;
    bool anchored_ = false;
    const PreferenceStore* anchoredTo_ = nullptr;
    std::string bootId_;
    int64_t anchorUtc_ = 0;
    int64_t anchorBoot_ = 0;
    int64_t lastUtc_ = 0;
};

}  // namespace platform
