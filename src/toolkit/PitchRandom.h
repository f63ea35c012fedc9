#pragma once
/// Gives the object's second sound player (index 1) a random pitch in [0.8, 2.0] when the object
/// first becomes active, so repeated sounds of several such objects do not all sound alike.
/// An object with fewer than two players is left as it is, with a log line.
#include "platform/core/Component.h"

class PitchRandom : public platform::Component {
  public:
    void Start() override { alteraPitch(); }
    void alteraPitch();

    LNL_CLONEABLE(PitchRandom)
};
