#pragma once
// The window pixel at the middle of a UI object as laid out now, where a finger would press it;
// (-1, -1) when the object is not on the screen.
#include "platform/core/Math.h"
#include "platform/core/SceneObject.h"
#include "platform/render/UiLayout.h"

inline platform::Vec2 CentroNaTela(const platform::SceneObject* alvo) {
    platform::Vec2 c{-1, -1};
    platform::ForEachUiElement([&](platform::SceneObject& o, const platform::UiPlacement& pl) {
        if (&o == alvo)
            c = pl.toPixels.Apply({pl.rect.x + pl.rect.w / 2, pl.rect.y + pl.rect.h / 2});
    });
    return c;
}
