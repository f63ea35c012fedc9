#pragma once
/// A button that changes scene: at the press it sets `triggerName` on `animator` (when both are
/// set: a curtain, a fade), and once the bounce has settled it waits `timeToWait` (0.5 s) and
/// loads `goToScene`, then opens the click lock. Without an animator or a trigger name nothing
/// plays and the scene still changes. If the button goes away during the wait (its object hidden
/// or destroyed) the load is dropped and the lock is opened, so no button stays dead.
/// The comic screen calls IniciaAnimacao and ActionFinishClique directly to leave at its end.
#include <string>

#include "platform/core/Ref.h"
#include "toolkit/SomClique.h"

namespace platform {
class Animator;
}

class SceneTransaction : public SomClique {
  public:
    std::string goToScene;
    std::string triggerName;
    platform::Ref<platform::Animator> animator;
    const float timeToWait = 0.5f;

    void EventoClique() override;
    void ActionFinishClique() override;
    void IniciaAnimacao();
    platform::Routine MakeEffect();

    void OnDisable() override;
    void OnDestroy() override;

    LNL_CLONEABLE(SceneTransaction)

  private:
    void Abandona();

    bool esperando_ = false;
};
