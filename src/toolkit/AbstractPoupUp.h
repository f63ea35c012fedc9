#pragma once
/// The base of a dialog: a panel with a title, a description, up to two answer buttons and a
/// close button. The buttons (ItemPoupUp) hand it an action word through `SetAction`:
///   "close" hides the dialog's object; "YES" and "NO" run the answers, which leave it open;
///   any other word does nothing. Each write reacts, also a repeat of the same word.
/// `isSoLeitura` makes a read-only dialog: its answer buttons hidden. The scene applies the
/// texts and that state with OnValidate (what a scene editor does when values change); at run
/// time writing `IsLeitura` only stores the flag.
#include <array>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace platform {
class SceneObject;
class UiText;
}  // namespace platform

class AbstractPoupUp : public platform::Component {
  public:
    platform::Ref<platform::UiText> titulo;
    platform::Ref<platform::UiText> descricao;
    std::string strTitulo = "Titulo do Popup";
    std::string strDescr = "Descrição popup";
    bool isSoLeitura = false;
    std::array<platform::Ref<platform::SceneObject>, 2> botoes;
    bool currentBoolState = false;

    bool IsLeitura() const { return isSoLeitura; }
    void SetIsLeitura(bool leitura) { isSoLeitura = leitura; }
    const std::string& Action() const { return action; }
    void SetAction(std::string acao);

    void SetAcaoBotoes();
    void SetLeitura();
    /// The editor hook: texts and buttons follow the values when the read-only state changed.
    void OnValidate();

    virtual void AcaoBotaoYes() = 0;
    virtual void AcaoBotaoNo() = 0;

  private:
    std::string action;
};
