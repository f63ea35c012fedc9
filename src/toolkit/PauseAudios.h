#pragma once
/// The sound switch: a bouncing button (clicks like every button) that switches all sound off
/// and on, and shows it with its icon, the image of its direct child "icone": `iconeOn` while
/// sound is on, `iconeOff` while it is off.
/// The switch itself is one flag for the whole program, `PauseAll()`, false at start, never
/// stored (every start begins with sound on) and kept across scene loads. Every sound that must
/// respect it starts through Util::PlayAudioSource. PauseOrStartAll pauses every sound player of
/// "SoundManager", or resumes only its first (the music); paused players keep their position.
/// The click is heard only when switching off: it starts before the switch, which then pauses
/// it with the rest. The icon follows the flag at set-up and whenever it changes, whoever
/// changed it (another switch, the game's pause).
#include "platform/core/Ref.h"
#include "platform/render/Sprite.h"
#include "toolkit/SomClique.h"

namespace platform {
class UiImage;
}

class PauseAudios : public SomClique {
  public:
    platform::Sprite iconeOn;
    platform::Sprite iconeOff;

    static bool PauseAll() { return pauseAll; }
    static void PauseOrStartAll(bool pause);

    void Init() override;
    void EventoClique() override;
    void ActionFinishClique() override;
    void Update() override;
    void SetIcone();

    LNL_CLONEABLE(PauseAudios)

  protected:
    platform::Ref<platform::UiImage> imgIcone;

  private:
    static inline bool pauseAll = false;
    bool iconeMostraPausa_ = false;
};
