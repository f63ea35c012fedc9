#pragma once
/// Draws a sprite at its object's position, turned and scaled with the object. The colour tints
/// the art (multiplies it; alpha fades it). Flips mirror it about its pivot, as a negative scale
/// does. Every field is a plain public value: set it at any time.
#include "platform/anim/AnimatableTarget.h"
#include "platform/render/Drawable.h"
#include "platform/render/Sprite.h"

namespace platform {

class SpriteDisplay : public Drawable, public AnimatableTarget {
  public:
    Sprite sprite;
    Color color = Color::White();
    bool flipX = false;
    bool flipY = false;

    void SetSprite(const Sprite& s) { sprite = s; }
    void SetColor(Color c) { color = c; }

    // Animation: colour and sprite file.
    Color AnimatedColor() const override { return color; }
    bool SetAnimatedColor(Color c) override {
        color = c;
        return true;
    }
    bool SetAnimatedSprite(const std::string& file) override {
        sprite.file = file;
        return true;
    }

    /// The sprite's world size times the object's scale.
    Vec2 WorldSize() const;
    Rect WorldBounds() const override;
    void Draw(Painter& painter, const WorldView& view) override;

    LNL_CLONEABLE(SpriteDisplay)
};

}  // namespace platform
