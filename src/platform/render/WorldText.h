#pragma once
/// Text in the world (a "3D text"): drawn through the main camera among the other drawables,
/// turned and scaled with its object. `alignment` says which point of the text block sits at
/// the object's position (MiddleCenter: the block is centred on it) and how lines align.
/// The same markup as UI texts applies.
#include <string>

#include "platform/render/Drawable.h"
#include "platform/render/TextStyle.h"
#include "platform/render/TintedTarget.h"

namespace platform {

class WorldText : public Drawable, public TintedTarget {
  public:
    std::string text;
    float fontSize = 0.5f;  // world units (the font's pixel size at one unit = one pixel)
    TextAlign alignment = TextAlign::MiddleCenter;
    bool bold = false;
    float wrapWidth = 0;  // world units; 0 keeps each line whole
    float lineSpacing = 1;
    TextOutline outline;  // width in world units
    TextShadow shadow;    // offset in world units

    void SetText(std::string t) { text = std::move(t); }
    void SetColor(Color c) { color = c; }

    Rect WorldBounds() const override;
    void Draw(Painter& painter, const WorldView& view) override;

    LNL_CLONEABLE(WorldText)

  private:
    Vec2 lastSize_{};  // block size in world units from the last draw (for view tests)
};

}  // namespace platform
