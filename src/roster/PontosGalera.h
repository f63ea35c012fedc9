#pragma once
/// The group's stars: when it first becomes active its child "Texto" shows the whole group's
/// points, or the label hides itself while the group has none (or there is no configuration).
#include "platform/core/Component.h"

class PontosGalera : public platform::Component {
  public:
    void Start() override;

    LNL_CLONEABLE(PontosGalera)
};
