#pragma once
/// Quinzo's speech bubble on the map: beside his head on the right when he stands on the left
/// half of the map, mirrored to his left on the right half, so it never runs off the map's edge.
/// The bubble's picture (`fala`) turns; its words (`texto`, a child of the picture) stay readable.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace platform {
class SceneObject;
class SpriteDisplay;
}  // namespace platform

class BalaoDoPonteiro : public platform::Component {
  public:
    platform::Ref<platform::SpriteDisplay> fala;
    platform::Ref<platform::SceneObject> texto;
    float altura = 1;   // Quinzo's height, in the map's units
    float tamanho = 1;  // the bubble's size (its picture's height is 0.66 of it)

    void Update() override;

    LNL_CLONEABLE(BalaoDoPonteiro)
};
