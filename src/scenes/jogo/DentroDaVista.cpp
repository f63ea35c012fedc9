#include "scenes/jogo/DentroDaVista.h"

#include <algorithm>

#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"

void DentroDaVista::Start() {
    const auto* camera = platform::Camera::Main();
    if (!camera) return;
    const platform::Rect v = camera->ViewRect();
    auto p = Obj().Position();
    const float topo = v.y + v.h - faixaDoHud - acima;
    const float base = v.y + abaixo;
    p.y = topo < base ? base : std::clamp(p.y, base, topo);
    const float esquerda = v.x + meiaLargura, direita = v.x + v.w - meiaLargura;
    if (esquerda <= direita) p.x = std::clamp(p.x, esquerda, direita);
    Obj().SetPosition(p);
}
