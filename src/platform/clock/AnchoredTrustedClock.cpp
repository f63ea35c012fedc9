#include "platform/clock/AnchoredTrustedClock.h"

#include <algorithm>
#include <ctime>
#include <fstream>

#include "platform/clock/DeviceClock.h"
#include "platform/store/PreferenceStore.h"

namespace platform {

namespace {

std::weak_ptr<PreferenceStore>& PersistSlot() {
    static std::weak_ptr<PreferenceStore> store;
    return store;
}

int64_t SystemBootTicks() {
    timespec ts{};
    // BOOTTIME goes on while the phone sleeps; MONOTONIC would lose the nights.
    if (clock_gettime(CLOCK_BOOTTIME, &ts) != 0) clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<int64_t>(ts.tv_sec) * DateTime::kTicksPerSecond + ts.tv_nsec / 100;
}

std::string SystemBootId() {
    std::ifstream in("/proc/sys/kernel/random/boot_id");
    std::string id;
    std::getline(in, id);
    return id;
}

}  // namespace

void AnchoredTrustedClock::PersistIn(std::weak_ptr<PreferenceStore> store) {
    PersistSlot() = std::move(store);
}

AnchoredTrustedClock::Sources AnchoredTrustedClock::SystemSources() {
    Sources s;
    s.bootTicks = SystemBootTicks;
    s.bootId = SystemBootId;
    s.deviceNow = [] { return DeviceClock::Current().Now(); };
    // The slot is read at each call: the store that is current now, not the one at start.
    s.store = []() -> PreferenceStore* { return PersistSlot().lock().get(); };
    return s;
}

AnchoredTrustedClock::AnchoredTrustedClock(Sources sources) : sources_(std::move(sources)) {}

void AnchoredTrustedClock::Anchor(PreferenceStore* store) {
    const int64_t boot = sources_.bootTicks();
    bootId_ = sources_.bootId();
    int64_t trusted = sources_.deviceNow().UtcTicks();
    std::optional<int64_t> lastUtc, lastBoot;
    std::optional<std::string> lastId;
    if (store) {
        lastUtc = store->FindInt(kKeyLastUtc);
        lastBoot = store->FindInt(kKeyLastBoot);
        lastId = store->FindString(kKeyBootId);
    }
    if (lastUtc && lastBoot && lastId && *lastId == bootId_ && boot >= *lastBoot) {
        // Same boot as the last run: the boot clock tells exactly how much time has passed,
        // whatever the device clock now says.
        trusted = *lastUtc + (boot - *lastBoot);
    }
    // A new boot takes the device clock as it is, even behind the last time seen: a clock that
    // was wrong once must not stay in the trusted time for good. Only this run never goes back.
    if (anchored_) trusted = std::max(trusted, lastUtc_);
    anchorUtc_ = trusted;
    anchorBoot_ = boot;
    anchoredTo_ = store;
    anchored_ = true;
}

DateTime AnchoredTrustedClock::Now() {
    PreferenceStore* store = sources_.store ? sources_.store() : nullptr;
    if (!anchored_ || store != anchoredTo_) Anchor(store);
    int64_t utc = anchorUtc_ + (sources_.bootTicks() - anchorBoot_);
    utc = std::max(utc, lastUtc_);
    lastUtc_ = utc;
    if (store) {
        // Written on every reading and made durable with the rest of the progress at the next
        // flush (pause, quit, purchase).
        store->SetInt(kKeyLastUtc, utc);
        store->SetInt(kKeyLastBoot, anchorBoot_ + (utc - anchorUtc_));
        if (store->GetString(kKeyBootId) != bootId_) store->SetString(kKeyBootId, bootId_);
    }
    return DateTime::FromUtcTicks(utc);
}

}  // namespace platform
