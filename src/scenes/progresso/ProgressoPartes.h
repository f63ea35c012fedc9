#pragma once
// The two halves of "Progresso", built under the screen's panel `pai`.
#include "platform/core/Json.h"
#include "platform/core/Math.h"

namespace platform {
class SceneObject;
}
class FatosDoLixo;

/// The six places' charts in a grid of 3 x 2, in the rectangle of `tamanho` centred at `centro`.
void MontaGraficos(platform::SceneObject& pai, platform::Vec2 centro, platform::Vec2 tamanho,
                   const platform::JsonValue& v);
/// The three most confused items, side by side, in the same kind of rectangle.
void MontaConfusoes(platform::SceneObject& pai, platform::Vec2 centro, platform::Vec2 tamanho,
                    const FatosDoLixo& fatos, const platform::JsonValue& v);
