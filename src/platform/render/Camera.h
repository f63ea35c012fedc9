#pragma once
/// An orthographic camera component. Its object's position is the view centre; `orthographicSize`
/// is half the view height in world units; the width follows the screen's aspect. Screen
/// positions are in pixels with the origin at the bottom-left corner and y up.
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace platform {

class Camera : public Component {
  public:
    float orthographicSize = 5.f;
    Color backgroundColor = Color::Rgb(49, 77, 121);
    int depth = 0;  // cameras draw in increasing depth

    /// The camera tagged "MainCamera", else the first active camera; nullptr when none.
    static Camera* Main();

    float Aspect() const;
    float HalfWidth() const { return orthographicSize * Aspect(); }
    Vec2 Centre() const;
    Rect ViewRect() const;
    /// Screen pixels (bottom-left origin) to a world point; z is the given depth.
    Vec3 ScreenToWorld(Vec2 screen, float z = 0) const;
    Vec2 WorldToScreen(Vec3 world) const;
    /// Whether a world-space box touches the view volume.
    bool IsVisible(Rect worldBox) const;

    void OnEnable() override { ++changes_; }
    void OnDisable() override { ++changes_; }

    LNL_CLONEABLE(Camera)

  private:
    static Camera* FindMain(const class Engine& engine);
    // Counts cameras coming and going, so Main() can keep its answer until one does.
    static inline uint64_t changes_ = 0;
};

}  // namespace platform
