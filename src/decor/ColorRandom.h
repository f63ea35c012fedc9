#pragma once
/// Colours its object once, at creation, with a colour drawn from `listCores` (opaque white
/// when the list is empty). Only one kind of target is coloured: the first switched on of
/// sprite displays, UI images, "materials" (here: the flat shapes, whose colour is their
/// material) and the camera's background. With `parentControl`, every target of that kind in the
/// object and its descendants gets its own draw; otherwise only the object's own target.
/// `changeAlpha` uses `alphaValue` (1..255; anything else counts as 255) as the alpha.
#include <cstdint>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

class ColorRandom : public platform::Component {
  public:
    std::vector<platform::Color> listCores;
    bool randomSprite = false;
    bool randomImage = true;
    bool randomMaterial = false;
    bool randomCamera = false;
    bool parentControl = false;
    bool changeAlpha = false;
    int32_t alphaValue = 0;

    void Awake() override;
    /// A colour from the list, through 8-bit channels.
    platform::Color RandomColor() const;

    LNL_CLONEABLE(ColorRandom)

  private:
    template <class T>
    void Pinta();
};
