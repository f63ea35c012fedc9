#include "toolkit/PlayAudioAnimator.h"

#include "platform/audio/SoundPlayer.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "toolkit/Util.h"

void PlayAudioAnimator::Awake() {
    mSource = Obj().Get<platform::SoundPlayer>();
    if (!mSource)
        platform::Log::Warning("O PlayAudioAnimator de '" + Obj().Name() +
                               "' precisa de um tocador de som no mesmo objeto.");
}

void PlayAudioAnimator::PlayAudio(std::shared_ptr<const platform::SoundClip> clip) {
    platform::SoundPlayer* player = mSource.Get();
    if (!player) return;
    player->SetClip(std::move(clip));
    Util::PlayAudioSource(player);
}

void PlayAudioAnimator::PauseAudio() {
    if (platform::SoundPlayer* player = mSource.Get()) player->Pause();
}
