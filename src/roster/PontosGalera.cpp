#include "roster/PontosGalera.h"

#include "platform/core/SceneObject.h"
#include "platform/render/UiText.h"
#include "roster/ConfigBrivanos.h"

void PontosGalera::Start() {
    const ConfigBrivanos* config = ConfigBrivanos::FindMe();
    const int total = config ? config->TotalPontosTurma() : 0;
    if (total <= 0) {
        Obj().SetActive(false);
        return;
    }
    if (auto* texto = Obj().Find("Texto"))
        if (auto* t = texto->Get<platform::UiText>()) t->SetText(std::to_string(total));
}
