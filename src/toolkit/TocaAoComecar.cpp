#include "toolkit/TocaAoComecar.h"

#include "platform/audio/SoundPlayer.h"
#include "platform/core/SceneObject.h"
#include "toolkit/Util.h"

void TocaAoComecar::Start() {
    const auto players = Obj().GetAll<platform::SoundPlayer>();
    if (indice >= 0 && static_cast<size_t>(indice) < players.size())
        Util::PlayAudioSource(players[static_cast<size_t>(indice)]);
}
