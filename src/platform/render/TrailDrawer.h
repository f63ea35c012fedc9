#pragma once
/// A fading ribbon behind a moving object. Each drawn frame it notes where its object is (a new
/// point once the object has moved `minVertexDistance`), forgets points older than `time`
/// seconds of game time, and draws the ribbon from the object back to the oldest point, its
/// width and colour going from the start values at the object to the end values at the tail.
#include <deque>

#include "platform/render/Drawable.h"

namespace platform {

class TrailDrawer : public Drawable {
  public:
    float time = 0.5f;        // seconds a point stays
    float startWidth = 0.3f;  // world units, at the object
    float endWidth = 0.f;     // world units, at the tail
    Color startColor = Color::White();
    Color endColor{1, 1, 1, 0};
    float minVertexDistance = 0.05f;  // world units
    bool emitting = true;             // when false no new points are added; old ones fade away
    bool roundHead = true;            // a disc at the object closes the ribbon's front

    /// Forgets every point.
    void Clear() { points_.clear(); }
    int PointCount() const { return int(points_.size()); }

    Rect WorldBounds() const override;
    void Draw(Painter& painter, const WorldView& view) override;
    /// Notes the object's position at `now` (seconds of game time); Draw does it itself.
    void Sample(double now);

    void OnEnable() override { points_.clear(); }
    LNL_CLONEABLE(TrailDrawer)

  private:
    struct Point {
        Vec2 position;
        double at;
    };
    std::deque<Point> points_;
};

}  // namespace platform
