#include "toolkit/PitchRandom.h"

#include "platform/audio/SoundPlayer.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/SceneObject.h"

void PitchRandom::alteraPitch() {
    const auto players = Obj().GetAll<platform::SoundPlayer>();
    if (players.size() < 2) {
        platform::Log::Warning("O PitchRandom de '" + Obj().Name() +
                               "' muda o segundo tocador de som, e o objeto tem " +
                               std::to_string(players.size()) + ".");
        return;
    }
    players[1]->SetPitch(platform::Random::Range(0.8f, 2.0f));
}
