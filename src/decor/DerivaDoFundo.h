#pragma once
/// Drifts an endless background (FundoInfinito on the same object) sideways at `velocidade`
/// world units per second of game time, so its pieces pass the camera and come round again: the
/// sky's clouds. A paused game (time scale 0) stops them.
#include "platform/core/Component.h"

class DerivaDoFundo : public platform::Component {
  public:
    float velocidade = 0.2f;  // world units per second; positive drifts to the left

    void Update() override;

    LNL_CLONEABLE(DerivaDoFundo)
};
