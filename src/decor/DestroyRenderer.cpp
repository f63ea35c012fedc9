#include "decor/DestroyRenderer.h"

#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/Drawable.h"
#include "toolkit/Util.h"

void DestroyRenderer::Update() {
    if (ligouDestruir) return;
    if (!sRenderer) {
        auto* proprio = Obj().Get<platform::Drawable>();
        sRenderer = proprio ? proprio : Obj().GetInChildren<platform::Drawable>(true);
        if (!sRenderer) return;
    }
    const platform::Camera* camera = platform::Camera::Main();
    if (!camera) return;
    const bool visivel = Util::IsVisible(*camera, *sRenderer.Get());
    if (visivel) prontoParaDestruir = true;
    if (prontoParaDestruir && !visivel) {
        ligouDestruir = true;
        platform::Engine::Current().Destroy(Obj(), pausaSegundosDestruir);
    }
}
