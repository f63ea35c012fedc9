#pragma once
/// Puts every drawing in its object and descendants on the sorting layer `layerName`: when
/// first active, and again each time it is switched on or off (for drawings added since).
#include <string>

#include "platform/core/Component.h"

class SortingLayer : public platform::Component {
  public:
    std::string layerName;

    void Start() override { Aplica(); }
    void OnEnable() override { Aplica(); }
    void OnDisable() override { Aplica(); }
    void Aplica();

    LNL_CLONEABLE(SortingLayer)
};
