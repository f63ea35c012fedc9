#include "scenes/jogo/JogoHud.h"

#include "platform/render/AssetPath.h"
#include "scenes/ValoresCena.h"

const platform::JsonValue& ValoresHud() {
    static const platform::JsonValue valores = LeValoresCena("jogo_hud.json");
    return valores;
}
