#pragma once
/// The rectangle of a UI element inside its parent's, in canvas units (y up), as anchors and a
/// pivot place it:
///   anchor box  = the parent's rectangle between anchorMin and anchorMax (fractions of it);
///   size        = the anchor box's size + `size` (so with equal anchors `size` is the size);
///   pivot point = the anchor box's point at `pivot` + the anchored position;
///   rectangle   = size placed so that its own `pivot` point is at the pivot point.
/// The anchored position IS the object's local position (x, y): moving the object moves the
/// element. The object's scale and z-rotation apply about the pivot, to its children too.
/// A UI object without a UiRect fills its parent (anchors 0..1, size 0).
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace platform {

class UiRect : public Component {
  public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 size{100, 100};  // canvas units, added to the anchor box's size

    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 p);
    /// Anchors, pivot and size in one call (scene building).
    UiRect& Set(Vec2 anchorMin_, Vec2 anchorMax_, Vec2 pivot_, Vec2 size_);
    /// Both anchors at one point of the parent.
    UiRect& Anchor(Vec2 at);
    /// Anchors 0..1 and size 0: fill the parent.
    UiRect& Stretch();

    /// The element's rectangle in its parent's rectangle coordinates, before scale and turn.
    Rect LocalRect(Rect parent) const;
    /// The pivot point in the same coordinates.
    Vec2 PivotPoint(Rect parent) const;

    LNL_CLONEABLE(UiRect)
};

}  // namespace platform
