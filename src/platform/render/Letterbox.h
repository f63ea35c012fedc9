#pragma once
/// A game locked to landscape (Screen::SetOrientation to a landscape side) that finds itself in
/// a frame taller than wide (a desktop window dragged narrow, a phone that turned anyway) is not
/// squeezed: it is drawn in a 16:10 band across the middle of the frame, and the game's card
/// (a note asking to turn the phone) is drawn over the rest. The engine sees only the band: its
/// screen size is the band's, and pointer positions are moved into it.
#include <functional>

#include "platform/core/Math.h"

namespace platform {

class Painter;

class Letterbox {
  public:
    /// Draws everything outside `band` (frame pixels, top-left origin) on a frame of `frame`.
    using CardDrawer = std::function<void(Painter& painter, Vec2 frame, Rect band)>;
    /// The game's card; an empty drawer leaves plain black bars.
    static void SetCard(CardDrawer drawer);
    /// Where the game is drawn in a frame of that size: the whole frame, or the band.
    static Rect GameRect(Vec2 frame);
    static bool IsLetterboxed(Vec2 frame);
    /// Fills what lies outside the band (only when letterboxed).
    static void DrawOutside(Painter& painter, Vec2 frame);

    static constexpr float kBandAspect = 1.6f;
};

}  // namespace platform
