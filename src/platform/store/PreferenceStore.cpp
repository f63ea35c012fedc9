#include "platform/store/PreferenceStore.h"

#include "platform/clock/AnchoredTrustedClock.h"
#include "platform/store/MemoryStore.h"

namespace platform {

namespace {
// Shared ownership: a store handed out through Current() stays alive while a caller still
// works on it, even if the app swaps stores at that moment.
std::shared_ptr<PreferenceStore>& Slot() {
    static std::shared_ptr<PreferenceStore> current = [] {
        auto store = std::make_shared<MemoryStore>();
        AnchoredTrustedClock::PersistIn(store);
        return store;
    }();
    return current;
}
}  // namespace

PreferenceStore& PreferenceStore::Current() {
    return *Slot();
}

void PreferenceStore::SetCurrent(std::shared_ptr<PreferenceStore> store) {
    // Never null: clearing the slot falls back to a fresh in-memory store.
    Slot() = store ? std::move(store) : std::make_shared<MemoryStore>();
    // The trusted clock keeps its record with the progress it protects.
    AnchoredTrustedClock::PersistIn(Slot());
}

}  // namespace platform
