#pragma once
/// The base of what a canvas draws (UI images and texts). A graphic that is a raycast target
/// can be hit by the pointer: its object is what the UI hit test reports.
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/render/TintedTarget.h"

namespace platform {

class Painter;
struct UiPlacement;

class UiGraphic : public Component, public TintedTarget {
  public:
    bool raycastTarget = true;

    void SetColor(Color c) { color = c; }
    virtual void DrawUi(Painter& painter, const UiPlacement& placement) = 0;
};

struct Quad;
/// The frame quad of a rectangle given in a placement's layout space.
Quad PlacedQuad(const UiPlacement& placement, Rect local);

}  // namespace platform
