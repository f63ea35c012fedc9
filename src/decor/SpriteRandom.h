#pragma once
/// Shows one of `sprites` on its object's sprite display when first active: the list is
/// shuffled in place and its first entry shown. An empty list (or no display) changes nothing.
#include <vector>

#include "platform/core/Component.h"
#include "platform/render/Sprite.h"

class SpriteRandom : public platform::Component {
  public:
    std::vector<platform::Sprite> sprites;

    void Start() override;

    LNL_CLONEABLE(SpriteRandom)
};
