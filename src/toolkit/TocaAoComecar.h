#pragma once
/// Starts a sound player of its object when the scene starts, through the pause-aware play, so
/// a scene's music stays quiet while all sound is switched off.
#include "platform/core/Component.h"

class TocaAoComecar : public platform::Component {
  public:
    /// Which of the object's sound players, by order.
    int indice = 0;

    void Start() override;

    LNL_CLONEABLE(TocaAoComecar)
};
