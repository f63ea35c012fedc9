#pragma once
/// Makes its object (a root object) survive scene loads, once for the whole program: the scenes
/// that may open the game each carry a copy, the first one to become active stays, and every
/// later copy destroys itself when it is created. `isStarted` stays true for good.
#include "platform/core/Component.h"

class Persistency : public platform::Component {
  public:
    static inline bool isStarted = false;

    void Awake() override;
    void Start() override;

    LNL_CLONEABLE(Persistency)

  private:
    bool copia_ = false;
};
