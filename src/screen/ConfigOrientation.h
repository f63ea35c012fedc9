#pragma once
/// Locks the game to one landscape orientation when it is created: the phone never turns it to
/// portrait. A desktop window that is taller than wide then shows the landscape game in a band
/// with a card asking to turn the phone (see platform/render/Letterbox.h). Build it first in a
/// scene, before anything reads the screen's size.
#include "platform/core/Component.h"

class ConfigOrientation : public platform::Component {
  public:
    void Awake() override;
    /// What Awake does, for a scene builder that lays out before the Awake hooks run.
    static void Aplica();

    LNL_CLONEABLE(ConfigOrientation)
};
