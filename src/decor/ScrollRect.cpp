#include "decor/ScrollRect.h"

#include <cmath>
#include <stdexcept>

#include "platform/core/Engine.h"
#include "platform/input/Pointer.h"
#include "platform/render/Canvas.h"
#include "platform/render/UiLayout.h"
#include "platform/render/UiRect.h"
#include "toolkit/Util.h"

using platform::Pointer;
using platform::SceneObject;
using platform::Vec2;
using platform::Vec3;

void ScrollRect::Start() {
    boxChild = platform::Engine::Current().FindWithTag("caixa_interna");
    if (!boxChild)
        throw std::runtime_error("ScrollRect em '" + Obj().Name() +
                                 "' sem a faixa: marque um objeto com a tag \"caixa_interna\"");
}

float ScrollRect::PixelsPorUnidade() const {
    const auto* canvas = Obj().GetInParent<platform::Canvas>();
    return canvas ? canvas->ScaleFactor() : 1.f;
}

void ScrollRect::OnUiPress() {
    const Vec2 p = Pointer::Position();
    positionTouch = {p.x, p.y, 0};
    down = true;
    sliding = false;
    init = true;
}

void ScrollRect::Update() {
    if (down && !Pointer::IsHeld()) down = false;
    const float x = Pointer::Position().x;
    const float escala = PixelsPorUnidade();
    if (down) {
        forcaX = (x - positionTouch.x) / escala;
        Move();
        const Vec2 p = Pointer::Position();
        positionTouch = {p.x, p.y, 0};
    } else if (sliding) {
        Move();
        forcaX *= 0.92f;
    } else if (init) {
        sliding = true;
        forcaX = (x - positionTouch.x) / escala * 1.2f;
    }
}

void ScrollRect::Move() {
    SceneObject* faixa = boxChild.Get();
    if (!faixa) return;
    const float atual = faixa->localPosition.x;
    if (sliding && !faixa->Children().empty()) {
        const SceneObject* perto = nullptr;
        for (const SceneObject* filho : faixa->Children())
            if (!perto || std::fabs(filho->localPosition.x - std::fabs(atual)) <
                              std::fabs(perto->localPosition.x - std::fabs(atual)))
                perto = filho;
        forcaX += (std::fabs(atual) - perto->localPosition.x) / 100.f;
    }
    const float proximo = atual + forcaX;
    if (proximo >= limitRight && proximo <= limitLeft) {
        faixa->localPosition.x = proximo;
        return;
    }
    const float limite = proximo > limitLeft ? limitLeft : limitRight;
    positionOK = {limite, 0, 0};
    faixa->localPosition = positionOK;
    forcaX *= 0.75f;
}

SceneObject* ScrollRect::GetItemClicked() const {
    const SceneObject* faixa = boxChild.Get();
    if (!faixa) return nullptr;
    // The pointer and each item in frame pixels (top-left origin), as the screen shows them.
    const Vec2 tela = platform::Engine::Current().ScreenSize();
    const Vec2 p = Pointer::Position();
    const platform::Rect dedo{p.x, tela.y - p.y, 0.01f, 0.01f};
    SceneObject* achado = nullptr;
    platform::ForEachUiElement([&](SceneObject& o, const platform::UiPlacement& pl) {
        if (achado || o.Parent() != faixa) return;
        const Vec2 c = pl.toPixels.Apply({pl.rect.x + pl.rect.w / 2, pl.rect.y + pl.rect.h / 2});
        const Vec2 s = Vec2{pl.rect.w, pl.rect.h} * pl.canvasScale;
        if (Util::Intersect({c.x - s.x / 2, c.y - s.y / 2, s.x, s.y}, dedo)) achado = &o;
    });
    return achado;
}
