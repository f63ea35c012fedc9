#include "platform/store/FlushOnLeave.h"

#include "platform/core/Engine.h"
#include "platform/store/PreferenceStore.h"

namespace platform {

FlushOnLeave::FlushOnLeave(Engine& engine) : engine_(engine) {
    engine_.AddSystem(this);
}

FlushOnLeave::~FlushOnLeave() {
    engine_.RemoveSystem(this);
}

void FlushOnLeave::ApplicationPaused(bool paused) {
    // A phone may kill a game in the background without a word: going there is the last chance.
    if (paused) PreferenceStore::Current().Flush();
}

void FlushOnLeave::ApplicationQuitting() {
    PreferenceStore::Current().Flush();
}

}  // namespace platform
