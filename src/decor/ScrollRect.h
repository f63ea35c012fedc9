#pragma once
/// A horizontal strip the finger drags and flings, on a UI element that receives presses. The
/// strip is the object tagged "caixa_interna" (found when first active); its local x stays in
/// [limitRight, limitLeft]. While held, the strip follows the finger; after the release it glides
/// with a step that shrinks by 0.92 a frame while a pull of 1/100 of its distance to the nearest
/// item draws that item onto the strip's origin; at a limit it stops there and the step loses a
/// quarter. The finger's movement is taken in the strip's own units (canvas units under a canvas),
/// so the strip stays under the finger on every screen.
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace platform {
class SceneObject;
}

class ScrollRect : public platform::Component {
  public:
    float limitLeft = 0;       // highest allowed local x of the strip
    float limitRight = -1000;  // lowest allowed local x
    platform::Ref<platform::SceneObject> boxChild;
    platform::Vec3 positionTouch{};  // screen pixels
    bool down = false;
    bool sliding = false;
    bool init = false;
    float forcaX = 0;  // the strip's step per frame
    platform::Vec3 positionOK{};

    void Start() override;
    void Update() override;
    void OnUiPress() override;
    void Move();
    /// The strip's first child under the pointer, or nullptr.
    platform::SceneObject* GetItemClicked() const;

    LNL_CLONEABLE(ScrollRect)

  private:
    float PixelsPorUnidade() const;
};
