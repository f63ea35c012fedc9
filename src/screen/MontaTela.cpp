#include "screen/MontaTela.h"

#include "platform/core/Scene.h"
#include "screen/ConfigOrientation.h"
#include "screen/QualitySettingsDev.h"

platform::SceneObject& BuildTela(platform::Scene& scene) {
    // Now, not at the Awake hooks (they wait for the whole scene): the rest of the builder
    // reads the screen size, which is the landscape band on a portrait frame.
    ConfigOrientation::Aplica();
    auto& tela = scene.Create("Tela");
    tela.Add<ConfigOrientation>();
    tela.Add<QualitySettingsDev>();
    return tela;
}
