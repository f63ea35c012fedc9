#pragma once
/// Mirrors an object once, by chance (a coin for each axis) or always when `isRandom` is off.
///  - FlipObjetoScale, when first active: negates the x scale, then the y scale, of those asked.
///  - FlipObjetoRotate, at creation: for x, y and z in turn, sets the rotation to the one at
///    creation with that axis's angle negated; each flip starts from the rotation at creation,
///    so a later one replaces an earlier one.
///  - FlipSprite, at creation: turns the sprite display's vertical and horizontal mirroring on
///    or off by a coin each; with `parentControl`, on every display in the object and its
///    descendants, each first given a random entry of `lSprite` when `shuffleSprites` is on and
///    the list holds more than one.
#include <vector>

#include "platform/core/Component.h"
#include "platform/render/Sprite.h"

class FlipObjetoScale : public platform::Component {
  public:
    bool flipX = false, flipY = false;
    bool isRandom = true;

    void Start() override;

    LNL_CLONEABLE(FlipObjetoScale)
};

class FlipObjetoRotate : public platform::Component {
  public:
    bool flipX = false, flipY = false, flipZ = false;
    bool isRandom = true;

    void Awake() override;

    LNL_CLONEABLE(FlipObjetoRotate)
};

class FlipSprite : public platform::Component {
  public:
    bool changeFlipY = false, changeFlipX = false;
    bool parentControl = false;
    bool shuffleSprites = false;
    std::vector<platform::Sprite> lSprite;

    void Awake() override;

    LNL_CLONEABLE(FlipSprite)
};
