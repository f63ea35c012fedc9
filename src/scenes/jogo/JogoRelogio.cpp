#include "scenes/jogo/JogoRelogio.h"

#include "match/Relogio.h"
#include "platform/render/SectorDisplay.h"
#include "platform/render/SpriteDisplay.h"
#include "scenes/jogo/JogoHud.h"
#include "toolkit/Util.h"

using platform::SceneObject;

Relogio& BuildRelogio(SceneObject& relogio) {
    const platform::JsonValue& v = ValoresHud()["relogio"];
    const std::string camada = v["camada"].AsString();
    const int ordem = v["ordem"].AsInt();
    // The rim is the clock's face; the sector on top of it is the time left, growing clockwise
    // from 12 o'clock like a real clock hand sweeping back.
    relogio.Add<platform::SpriteDisplay>([&](platform::SpriteDisplay& aro) {
        aro.sprite = platform::Sprite::WithHeight("svg/ui_relogio_aro.svg", v["tamanho"].AsFloat());
        aro.sortingLayerName = camada;
        aro.sortingOrder = ordem;
    });
    auto& setor = relogio.Add<platform::SectorDisplay>([&](platform::SectorDisplay& s) {
        s.radius = v["raioSetor"].AsFloat();
        s.color = Util::HexToColor(v["corSetor"].AsString());
        s.sortingLayerName = camada;
        s.sortingOrder = ordem + 1;
    });
    return relogio.Add<Relogio>([&](Relogio& r) { r.spriteAnimacao = &setor; });
}

platform::ObjectTemplate ModeloRelogioDoLixo() {
    return {"RelogioLixo", [](SceneObject& o) { BuildRelogio(o); }};
}
