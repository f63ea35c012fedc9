#pragma once
/// The layer under every game button: its immediate effect is the click sound `boing`, played on
/// the second sound player (index 1) of the scene object "SoundManager" through the pause-aware
/// play, so nothing sounds while all sound is switched off. It never opens the click lock: each
/// concrete button does in its own final action.
/// A scene without "SoundManager", or one whose "SoundManager" has fewer than two players, gets
/// one log line per button and a silent button that still works.
#include <memory>

#include "platform/core/Ref.h"
#include "toolkit/AbstractCliqueBounce.h"

namespace platform {
class SceneObject;
class SoundClip;
}  // namespace platform

class SomClique : public AbstractCliqueBounce {
  public:
    void Init() override;
    void EventoClique() override;
    void ActionFinishClique() override {}

    /// The click sound (set by the scene).
    std::shared_ptr<const platform::SoundClip> boing;

    LNL_CLONEABLE(SomClique)

  protected:
    platform::Ref<platform::SceneObject> soundManager;
};
