#pragma once
/// A flat shape in the world, centred on its object and turned and scaled with it: a rectangle,
/// a rounded rectangle or a circle (`size.x` is the diameter; an ellipse when scaled unevenly is
/// drawn as a circle of the mean scale).
#include "platform/anim/AnimatableTarget.h"
#include "platform/render/Drawable.h"

namespace platform {

enum class ShapeKind { Rectangle, RoundedRectangle, Circle };

class ShapeDisplay : public Drawable, public AnimatableTarget {
  public:
    ShapeKind shape = ShapeKind::Rectangle;
    Vec2 size{1, 1};            // world units
    float cornerRadius = 0.2f;  // world units, for rounded rectangles
    Color color = Color::White();

    void SetColor(Color c) { color = c; }
    Color AnimatedColor() const override { return color; }
    bool SetAnimatedColor(Color c) override {
        color = c;
        return true;
    }
    Rect WorldBounds() const override;
    void Draw(Painter& painter, const WorldView& view) override;

    LNL_CLONEABLE(ShapeDisplay)
};

}  // namespace platform
