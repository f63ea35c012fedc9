#include "toolkit/PauseAudiosLocal.h"

#include "platform/audio/SoundPlayer.h"
#include "platform/core/SceneObject.h"
#include "toolkit/PauseAudios.h"

void PauseAudiosLocal::Update() {
    if (PauseAudios::PauseAll() != ultimaCondicao) SetStatusAudio();
}

void PauseAudiosLocal::SetStatusAudio() {
    ultimaCondicao = PauseAudios::PauseAll();
    audiosLocal.clear();
    for (platform::SoundPlayer* p : Obj().GetAllInChildren<platform::SoundPlayer>())
        audiosLocal.push_back(p);
    for (const auto& ref : audiosLocal) {
        platform::SoundPlayer* p = ref.Get();
        if (!p || !p->Obj().ActiveInHierarchy()) continue;
        if (ultimaCondicao)
            p->Pause();
        else
            p->UnPause();
    }
}
