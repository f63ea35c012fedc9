#pragma once
/// Draws a sprite at its object's position, turned and scaled with the object. The colour tints
/// the art (multiplies it; alpha fades it). Flips mirror it about its pivot, as a negative scale
/// does. Every field is a plain public value: set it at any time.
#include "platform/render/Drawable.h"
#include "platform/render/Sprite.h"
#include "platform/render/TintedTarget.h"

namespace platform {

class SpriteDisplay : public Drawable, public TintedTarget {
  public:
    Sprite sprite;
    bool flipX = false;
    bool flipY = false;

    void SetSprite(const Sprite& s) { sprite = s; }
    void SetColor(Color c) { color = c; }

    // Animation: colour and sprite file.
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
