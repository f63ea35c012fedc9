#pragma once
/// Locks the game to one landscape orientation when it is created: the phone never turns it to
/// portrait. A desktop window that is taller than wide then shows the landscape game in a band
/// with a card asking to turn the phone (see platform/device/Screen.h).
#include "platform/core/Component.h"

class ConfigOrientation : public platform::Component {
  public:
    void Awake() override;

    LNL_CLONEABLE(ConfigOrientation)
};
