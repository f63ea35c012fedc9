#pragma once
/// The match's row of active powers: at the match's start it shows the icon of every power the
/// shop says is owned and valid, side by side from the row's left end, and hides the others.
/// The powers a match uses are those of its start: the shop does not run during a match.
#include <utility>
#include <vector>

#include "foundation/Vocabulario.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace platform {
class SceneObject;
}

class PoderesAtivos : public platform::Component {
  public:
    /// Each power's icon, in the order they line up.
    std::vector<std::pair<ItemTipo, platform::Ref<platform::SceneObject>>> icones;
    /// Canvas units from one icon's centre to the next.
    float espaco = 56;

    void Start() override;

    LNL_CLONEABLE(PoderesAtivos)
};
