#pragma once
/// The lessons' pieces as the scenes build them, in the look of the results panel: the basket
/// badge, the card after a wrong basket and the strip on the results. Sizes are canvas units;
/// no piece takes a touch. The small builders are shared with the progress screen.
#include <string>

#include "licoes/ChipDoCesto.h"
#include "platform/core/Math.h"
#include "platform/render/TextStyle.h"

namespace platform {
class Canvas;
class JsonValue;
class SceneObject;
class UiImage;
class UiText;
}  // namespace platform

class CartaoDaLicao;
class LicaoDosResultados;

namespace licoes {

/// A UI element under `pai`, its centre at `posicao` from the point `ancora` of the parent.
platform::SceneObject& Peca(platform::SceneObject& pai, const char* nome, platform::Vec2 ancora,
                            platform::Vec2 posicao, platform::Vec2 tamanho);
/// A flat rounded box filling `o`.
platform::UiImage& Caixa(platform::SceneObject& o, platform::Color cor, float raio);
platform::UiImage& Figura(platform::SceneObject& pai, const char* nome, const std::string& svg,
                          platform::Vec2 ancora, platform::Vec2 posicao, float lado);
platform::UiText& Rotulo(platform::SceneObject& pai, const char* nome, platform::Vec2 ancora,
                         platform::Vec2 posicao, platform::Vec2 tamanho, std::string texto,
                         float fonte, platform::Color cor,
                         platform::TextAlign alinhamento = platform::TextAlign::MiddleCenter);
/// A pill of `tamanho`: the pictogram at its left, the word beside it.
ChipDoCesto Chip(platform::SceneObject& pai, platform::Vec2 ancora, platform::Vec2 posicao,
                 platform::Vec2 tamanho);

/// The card of "cartao" in scenes/licoes.json, on a holder that fills `canvas`.
CartaoDaLicao& MontaCartao(platform::SceneObject& canvas, const platform::JsonValue& valores);
/// The strip of "resultados", hidden, in the box of the results' educational message `mensagem`.
LicaoDosResultados& MontaResultados(platform::UiText& mensagem, const platform::JsonValue& valores);

}  // namespace licoes
