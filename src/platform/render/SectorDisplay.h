#pragma once
/// A pie-clock drawer: a disc (or a round sprite) cut to a sector that starts at 12 o'clock and
/// grows clockwise. It is driven like a material's float property "_Angle": −3.14 shows nothing,
/// 0 half the disc, 3.14 the whole disc (linearly in between, clamped outside).
#include <string_view>

#include "platform/render/Drawable.h"
#include "platform/render/Sprite.h"
#include "platform/render/TintedTarget.h"

namespace platform {

class SectorDisplay : public Drawable, public TintedTarget {
  public:
    static constexpr float kEmptyAngle = -3.14f;
    static constexpr float kFullAngle = 3.14f;

    float angle = kFullAngle;
    float radius = 0.5f;                     // world units, used when there is no sprite
    Sprite sprite;                           // optional round art to cut; a plain disc when empty
    Color backgroundColor = Color::Clear();  // the uncovered part of the disc
    float startDegrees = 0;                  // clockwise from 12 o'clock
    bool clockwise = true;

    /// Sets a float property; only "_Angle" exists (any other name is a configuration error).
    void SetFloat(std::string_view property, float value);
    float GetFloat(std::string_view property) const;
    void SetColor(Color c) { color = c; }
    // Animation: colour, sprite file and "_Angle".
    bool SetAnimatedSprite(const std::string& file) override {
        sprite.file = file;
        return true;
    }
    bool SetAnimatedFloat(std::string_view property, float value) override;
    /// Share of the disc shown, 0..1.
    float Fraction() const;
    /// World size of the disc (the sprite's, or twice the radius), times the object's scale.
    Vec2 WorldSize() const;

    Rect WorldBounds() const override;
    void Draw(Painter& painter, const WorldView& view) override;

    LNL_CLONEABLE(SectorDisplay)
};

}  // namespace platform
