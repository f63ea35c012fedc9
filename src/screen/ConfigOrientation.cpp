#include "screen/ConfigOrientation.h"

#include "platform/device/Screen.h"

using platform::Screen;

void ConfigOrientation::Awake() {
    Screen::AutoRotate giro = Screen::AutoRotation();
    giro.portrait = false;
    giro.portraitUpsideDown = false;
    Screen::SetAutoRotation(giro);
    Screen::SetOrientation(platform::ScreenOrientation::LandscapeRight);
}
