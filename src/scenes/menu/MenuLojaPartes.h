#pragma once
// The pieces the shop panel is built from, shared by its builders.
#include <string>

#include "foundation/Vocabulario.h"
#include "platform/core/Json.h"
#include "platform/core/Math.h"

namespace platform {
class SceneObject;
class UiImage;
class UiText;
}  // namespace platform

namespace loja {

/// The shop's scene values (scenes/loja.json), read once.
const platform::JsonValue& Valores();

/// A UI child: centred anchors and pivot at `centro` of the parent, `tamanho` canvas units.
platform::SceneObject& Filho(platform::SceneObject& pai, const std::string& nome,
                             platform::Vec2 centro, platform::Vec2 tamanho);
/// A picture that never takes a press.
platform::UiImage& Imagem(platform::SceneObject& obj, const std::string& sprite);
/// A flat rounded rectangle that never takes a press.
platform::UiImage& Placa(platform::SceneObject& obj, platform::Color cor, float raio);
platform::UiText& Texto(platform::SceneObject& obj, const std::string& texto, float tamanho,
                        platform::Color cor, bool negrito = true);
platform::Color Cor(const platform::JsonValue& hex);

/// A power's icon on a white round badge, `lado` across.
platform::SceneObject& Emblema(platform::SceneObject& pai, ItemTipo poder, platform::Vec2 centro,
                               float lado);

/// The picture of an item, drawn into `palco`: a power's looping little scene, or a scribble's
/// ribbon and tip in the look the match gives it. `escala` enlarges it (the dialog).
void Figura(platform::SceneObject& palco, ItemTipo tipo, float escala);

/// A card of the shop for `tipo` at `centro` of `pai`; returns the card's Item object.
platform::SceneObject& Cartao(platform::SceneObject& pai, ItemTipo tipo, platform::Vec2 centro);

/// The purchase dialog, stretched over `pai`, hidden.
platform::SceneObject& DialogoCompra(platform::SceneObject& pai);

}  // namespace loja
