#pragma once
/// The strip on the results panel of a match with wrong baskets: the item this match confused
/// most, its drawing and the basket it belongs in ("Lembre: copo de vidro vai no cesto" and the
/// VIDRO badge). Hidden on a match without wrong baskets; it pops in when shown, at the foot of
/// the educational message's box, and makes room by growing the box upward and lifting the
/// message above the strip (the message's text and size stay as they are).
#include "licoes/ChipDoCesto.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace platform {
class UiImage;
class UiText;
}  // namespace platform

struct FatoDoLixo;

class LicaoDosResultados : public platform::Component {
  public:
    static constexpr const char* TEXTO = "Lembre: <color=#c62828>{0}</color> vai no cesto";

    // Scene editor.
    platform::Ref<platform::UiImage> imagem;
    platform::Ref<platform::UiText> texto;
    ChipDoCesto chip;
    platform::Ref<platform::UiText> mensagem;  // the panel's educational message, in its box
    float crescimentoDaCaixa = 36;             // the box grows up by this while the strip shows

    void Mostra(const FatoDoLixo& fato);
    void Update() override;  // the pop

    LNL_CLONEABLE(LicaoDosResultados)

  private:
    void AbreEspaco();

    float tempo_ = -1;
};
