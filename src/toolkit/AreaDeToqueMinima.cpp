#include "toolkit/AreaDeToqueMinima.h"

#include <algorithm>

#include "platform/core/SceneObject.h"
#include "platform/device/Screen.h"
#include "platform/render/Canvas.h"
#include "platform/render/UiRect.h"

float AreaDeToqueMinima::MinimoEmUnidades(float dpi, float pixelsPorUnidade) {
    if (!(dpi > 0) || !(pixelsPorUnidade > 0)) return 0;
    return kMilimetros / 25.4f * dpi / pixelsPorUnidade;
}

void AreaDeToqueMinima::Ajusta() {
    auto* area = Obj().Get<platform::UiRect>();
    const auto* canvas = Obj().GetInParent<platform::Canvas>();
    if (!area || !canvas) return;
    const float minimo = MinimoEmUnidades(platform::Screen::Dpi(), canvas->ScaleFactor());
    area->size = {std::max(tamanhoDesenhado.x, minimo), std::max(tamanhoDesenhado.y, minimo)};
}
