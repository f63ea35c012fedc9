#pragma once
/// The small card that comes after a wrong basket: the item's drawing, its fact and an arrow to
/// the basket it belongs in, beside that basket, for `duracao` seconds of game time (a pause
/// holds it). It pops in, fades out, and goes see-through while the finger or an item is under
/// it. No part of it is a raycast target, so it never takes a touch and never stands between a
/// finger and an item; it changes nothing of the match. A new wrong basket replaces it.
/// The component sits on an always-active holder; `cartao` is the card itself (hidden between).
#include <vector>

#include "foundation/Vocabulario.h"
#include "licoes/ChipDoCesto.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace platform {
class Canvas;
class SceneObject;
class UiGraphic;
class UiImage;
class UiText;
}  // namespace platform

struct FatoDoLixo;

class CartaoDaLicao : public platform::Component {
  public:
    // Scene editor.
    platform::Ref<platform::Canvas> canvas;
    platform::Ref<platform::SceneObject> cartao;
    platform::Ref<platform::UiImage> imagem;
    platform::Ref<platform::UiText> texto;
    ChipDoCesto chip;
    platform::Ref<platform::SceneObject> seta;
    platform::Ref<platform::UiImage> imagemSeta;
    float duracao = 2;
    platform::Vec2 tamanho{470, 200};  // canvas units
    float distanciaDoCesto = 120;      // from the basket's centre to the card's near edge
    float alturaSobreOCesto = 170;     // from the basket's centre up to the card's centre
    float alfaSobreItem = 0.3f;

    /// `cesto`: the basket the item belongs in; `esquerdo`: it is the left one (the card then
    /// stands to its right, toward the middle of the screen, and the arrow points left).
    void Mostra(const FatoDoLixo& fato, const std::string& sprite, platform::SceneObject& cesto,
                bool esquerdo);
    void Esconde();
    bool Visivel() const;
    /// The card's rectangle on the screen now, in pixels (bottom-left origin).
    platform::Rect NaTela() const;

    void Update() override;

    LNL_CLONEABLE(CartaoDaLicao)

  private:
    void Posiciona();
    void Pinta(float alfa);
    bool AlgoPorBaixo() const;

    float restante_ = 0;
    float alfaAtual_ = 1;
    bool esquerdo_ = true;
    platform::Ref<platform::SceneObject> cesto_;
    std::vector<std::pair<platform::Ref<platform::UiGraphic>, float>> alfasBase_;
};
