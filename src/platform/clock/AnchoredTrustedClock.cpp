#include "platform/clock/AnchoredTrustedClock.h"

#include <algorithm>

#include "platform/clock/BootClock.h"
#include "platform/clock/DeviceClock.h"
#include "platform/store/PreferenceStore.h"

namespace platform {

namespace {

std::weak_ptr<PreferenceStore>& PersistSlot() {
    static std::weak_ptr<PreferenceStore> store;
    return store;
}

}  // namespace

void AnchoredTrustedClock::PersistIn(std::weak_ptr<PreferenceStore> store) {
    PersistSlot() = std::move(store);
}

AnchoredTrustedClock::Sources AnchoredTrustedClock::SystemSources() {
    Sources s;
    s.bootTicks = BootClockTicks;
    s.bootId = BootClockId;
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
