#pragma once
/// Quits the game when the back key is pressed (Escape, or the phone's back button). While the
/// screen's optional grown-up gate (`portao`) is open, the back key belongs to it (it closes)
/// and the game stays.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class PortaoAdulto;

class ApplicationQuit : public platform::Component {
  public:
    platform::Ref<PortaoAdulto> portao;

    void Update() override;

    LNL_CLONEABLE(ApplicationQuit)
};
