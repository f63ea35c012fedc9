#pragma once
/// A button that closes a panel: after its click and bounce it hides `clicado` and opens the
/// click lock.
#include "platform/core/Ref.h"
#include "toolkit/SomClique.h"

class CliqueFecha : public SomClique {
  public:
    void ActionFinishClique() override;

    /// The panel this button closes (set by the scene).
    platform::Ref<platform::SceneObject> clicado;

    LNL_CLONEABLE(CliqueFecha)
};
