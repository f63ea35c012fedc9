#include "screen/ConfigOrientation.h"

#include "platform/core/Engine.h"
#include "platform/device/Screen.h"
#include "platform/render/Letterbox.h"
#include "screen/CartaoGireOCelular.h"

using platform::Screen;

void ConfigOrientation::Awake() {
    Aplica();
}

void ConfigOrientation::Aplica() {
    Screen::AutoRotate giro = Screen::AutoRotation();
    giro.portrait = false;
    giro.portraitUpsideDown = false;
    Screen::SetAutoRotation(giro);
    Screen::SetOrientation(platform::ScreenOrientation::LandscapeRight);
    platform::Letterbox::SetCard(&CartaoGireOCelular::Desenha);
    // A portrait frame is letterboxed from the next drawing on; the scene being built must
    // already lay itself out for the band it will be drawn in.
    auto& engine = platform::Engine::Current();
    const platform::Rect jogo = platform::Letterbox::GameRect(engine.ScreenSize());
    engine.SetScreenSize({jogo.w, jogo.h});
}
