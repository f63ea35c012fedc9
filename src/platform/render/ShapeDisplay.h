#pragma once
/// A flat shape in the world, centred on its object and turned and scaled with it: a rectangle,
/// a rounded rectangle or a circle (`size.x` is the diameter; an ellipse when scaled unevenly is
/// drawn as a circle of the mean scale).
#include "platform/render/Drawable.h"
#include "platform/render/TintedTarget.h"

namespace platform {

enum class ShapeKind { Rectangle, RoundedRectangle, Circle };

class ShapeDisplay : public Drawable, public TintedTarget {
  public:
    ShapeKind shape = ShapeKind::Rectangle;
    Vec2 size{1, 1};            // world units
    float cornerRadius = 0.2f;  // world units, for rounded rectangles

    void SetColor(Color c) { color = c; }
    Rect WorldBounds() const override;
    void Draw(Painter& painter, const WorldView& view) override;

    LNL_CLONEABLE(ShapeDisplay)
};

}  // namespace platform
