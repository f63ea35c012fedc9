#include "platform/device/Screen.h"

#include <SDL.h>

#include <string>

#include "platform/core/Engine.h"

namespace platform {

namespace {

struct State {
    float dpiOverride = 0;
    ScreenOrientation orientation = ScreenOrientation::AutoRotation;
    Screen::AutoRotate autoRotate;
};

State& Get() {
    static State s;
    return s;
}

// The orientations SDL may use on a phone, from what the game allows.
void TellSdl() {
    const State& s = Get();
    std::string list;
    auto add = [&](bool on, const char* name) {
        if (on) list += (list.empty() ? "" : " ") + std::string(name);
    };
    switch (s.orientation) {
        case ScreenOrientation::Portrait:
            list = "Portrait";
            break;
        case ScreenOrientation::PortraitUpsideDown:
            list = "PortraitUpsideDown";
            break;
        case ScreenOrientation::LandscapeLeft:
            list = "LandscapeLeft";
            break;
        case ScreenOrientation::LandscapeRight:
            list = "LandscapeRight";
            break;
        case ScreenOrientation::AutoRotation:
            add(s.autoRotate.portrait, "Portrait");
            add(s.autoRotate.portraitUpsideDown, "PortraitUpsideDown");
            add(s.autoRotate.landscapeLeft, "LandscapeLeft");
            add(s.autoRotate.landscapeRight, "LandscapeRight");
            break;
    }
    SDL_SetHint(SDL_HINT_ORIENTATIONS, list.c_str());
}

}  // namespace

int Screen::Width() {
    return Engine::HasCurrent() ? int(Engine::Current().ScreenSize().x) : 0;
}

int Screen::Height() {
    return Engine::HasCurrent() ? int(Engine::Current().ScreenSize().y) : 0;
}

float Screen::Dpi() {
    if (Get().dpiOverride > 0) return Get().dpiOverride;
    float ddpi = 0;
    if (SDL_WasInit(SDL_INIT_VIDEO) && SDL_GetDisplayDPI(0, &ddpi, nullptr, nullptr) == 0 &&
        ddpi > 0)
        return ddpi;
    return 96.f;
}

void Screen::SetDpi(float dpi) {
    Get().dpiOverride = dpi > 0 ? dpi : 0;
}

ScreenOrientation Screen::Orientation() {
    return Get().orientation;
}

void Screen::SetOrientation(ScreenOrientation orientation) {
    Get().orientation = orientation;
    TellSdl();
}

Screen::AutoRotate Screen::AutoRotation() {
    return Get().autoRotate;
}

void Screen::SetAutoRotation(AutoRotate allowed) {
    Get().autoRotate = allowed;
    TellSdl();
}

}  // namespace platform
