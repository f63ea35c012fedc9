#include "scenes/jogo/JogoHud.h"

#include "platform/core/Engine.h"
#include "platform/render/AssetPath.h"
#include "platform/render/Canvas.h"
#include "scenes/ValoresCena.h"

const platform::JsonValue& ValoresHud() {
    static const platform::JsonValue valores = LeValoresCena("jogo_hud.json");
    return valores;
}

float ReferenciaNoMundo(float pixels, float alturaVisivel) {
    const platform::Vec2 tela = platform::Engine::Current().ScreenSize();
    if (tela.y <= 0) return 0;
    const float escala =
        platform::Canvas::ScaleFor(tela, {1280, 800}, platform::CanvasScaleMode::Expand);
    return pixels * escala / tela.y * alturaVisivel;
}
