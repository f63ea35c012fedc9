#pragma once
/// What the system adds to the flags of the game's window: nothing on the desktop; in a browser,
/// drawing at the screen's real pixel density (a phone's canvas has two or three pixels per CSS
/// pixel, and the art is rasterised for them).
#include <cstdint>

namespace platform {

uint32_t SystemWindowFlags();

}  // namespace platform
