#include "platform/render/SystemWindow.h"

#include <SDL.h>

namespace platform {

uint32_t SystemWindowFlags() {
    return SDL_WINDOW_ALLOW_HIGHDPI;
}

}  // namespace platform
