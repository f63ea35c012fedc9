#include "toolkit/PauseGame.h"

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "toolkit/PauseAudios.h"

void PauseGame::PauseOrStart() {
    if (isPaused) {
        isPaused = false;
        platform::Time::SetTimeScale(1);
    } else {
        platform::Time::SetTimeScale(0);
        isPaused = true;
    }
    if (Obj().Get<PauseAudios>())
        PauseAudios::PauseOrStartAll(isPaused);
    else
        platform::Log::Warning("O PauseGame de '" + Obj().Name() +
                               "' precisa de um PauseAudios no mesmo objeto para pausar o som.");
    lastCondition = isPaused;
}

void PauseGame::Update() {
    // A direct write of IsPaused: switch so that the state becomes the one written.
    if (isPaused != lastCondition) {
        isPaused = lastCondition;
        PauseOrStart();
    }
}
