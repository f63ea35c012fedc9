#pragma once
/// Pins its object to an edge, a corner or the centre of a camera's view, with margins that may
/// differ between a landscape view (wider than tall) and a portrait one (a square view counts as
/// portrait). Every frame it looks at the camera's half-height v and half-width h and, when
/// either changed since it last looked (always on the first frame), re-anchors:
///   x = (h − scaleWidth) × X − 2 × (right margin − left margin)
///   y = (v − scaleHeight) × Y − 2 × (top margin − bottom margin)
/// with X, Y the chosen anchors as −1, 0, 1; z is kept. The position is local: the parent is
/// expected at the centre of the view (the camera, or an object that follows it).
#include "foundation/Vocabulario.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace platform {
class Camera;
}

class Gravity : public platform::Component {
  public:
    using X = GravityX;
    using Y = GravityY;

    platform::Ref<platform::Camera> localCamera;  // empty: the main camera, kept once found
    platform::Color localColor = platform::Color::Rgb(255, 235, 4);
    float scaleWidth = 1;    // the object's half-width, world units
    float scaleHeight = 1;   // its half-height
    bool portrait = false;   // output: the portrait settings were applied last
    bool landscape = false;  // output: the landscape settings were applied last
    X portX = X::CENTER, landX = X::CENTER;
    Y portY = Y::CENTER, landY = Y::CENTER;
    float portMarginLeft = 0, portMarginRight = 0, portMarginTop = 0, portMarginBottom = 0;
    float landMarginLeft = 0, landMarginRight = 0, landMarginTop = 0, landMarginBottom = 0;
    float verticalSize = -1;  // the camera's half-height last seen
    float horizontSize = -1;  // its half-width last seen

    void Update() override;
    /// Places the object for the sizes last seen (also after the scene changes the settings).
    void Reanchor();
    /// The debug outline: ±scaleWidth × ±scaleHeight around the object's world position.
    platform::Rect DrawRect() const;

    LNL_CLONEABLE(Gravity)
};
