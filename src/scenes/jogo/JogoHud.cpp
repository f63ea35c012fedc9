#include "scenes/jogo/JogoHud.h"

#include "platform/render/AssetPath.h"

const platform::JsonValue& ValoresHud() {
    static const platform::JsonValue valores =
        platform::JsonValue::ReadFile(platform::AssetPath("scenes/jogo_hud.json"));
    return valores;
}
