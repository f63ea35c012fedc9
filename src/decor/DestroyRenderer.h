#pragma once
/// Removes its object once it has been seen by the main camera and then left its view, after
/// `pausaSegundosDestruir` seconds. It watches the object's own drawing, or the first one among
/// its descendants; an object never seen is never removed.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace platform {
class Drawable;
}

class DestroyRenderer : public platform::Component {
  public:
    float pausaSegundosDestruir = 0;
    platform::Ref<platform::Drawable> sRenderer;
    bool prontoParaDestruir = false;  // seen at least once
    bool ligouDestruir = false;       // removal started

    void Update() override;

    LNL_CLONEABLE(DestroyRenderer)
};
