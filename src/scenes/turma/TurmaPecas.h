#pragma once
// Small builders for the roster screen's UI objects (canvas units, y up).
#include <string>

#include "platform/core/Math.h"
#include "platform/render/TextStyle.h"

namespace platform {
class SceneObject;
class UiImage;
class UiText;
}  // namespace platform

namespace turma {

/// A UI object under `pai`, anchored and pivoted at `ancora` of its parent, at `posicao`.
platform::SceneObject& Elemento(const char* nome, platform::SceneObject& pai,
                                platform::Vec2 posicao, platform::Vec2 tamanho,
                                platform::Vec2 ancora = {0.5f, 0.5f});
/// A flat rounded box that takes no press.
platform::UiImage& Caixa(platform::SceneObject& o, platform::Color cor, float raio);
/// A picture that keeps its shape and takes no press.
platform::UiImage& Imagem(platform::SceneObject& o, const std::string& svg);
platform::UiText& Texto(platform::SceneObject& o, std::string texto, float fonte,
                        platform::Color cor,
                        platform::TextAlign alinhamento = platform::TextAlign::MiddleCenter);
platform::Color Cor(const char* hex, float alpha = 1);

}  // namespace turma
