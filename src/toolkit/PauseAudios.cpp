#include "toolkit/PauseAudios.h"

#include "platform/audio/SoundPlayer.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"

void PauseAudios::PauseOrStartAll(bool pause) {
    pauseAll = pause;
    if (!platform::Engine::HasCurrent()) return;
    platform::SceneObject* gerente = platform::Engine::Current().Find("SoundManager");
    if (!gerente) return;
    std::vector<platform::SoundPlayer*> players = gerente->GetAll<platform::SoundPlayer>();
    if (pause) {
        for (platform::SoundPlayer* p : players) p->Pause();
    } else if (!players.empty()) {
        // Only the music player comes back; effects paused mid-way stay quiet until replayed.
        players.front()->UnPause();
    }
}
