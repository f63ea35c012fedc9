#pragma once
/// A yes/no question with real answers, such as "Sair da partida?": `aoSim` and `aoNao` run on
/// the answers, and the dialog closes after either (with `fechaAoResponder`, the default), as a
/// child expects. Build one with BuildDialogoSimNao; it starts hidden: Abre() shows it.
///
///   auto& sair = BuildDialogoSimNao(canvas, "Sair da partida?", "Seus pontos desta partida vão
///       se perder.", [] { Engine::Current().LoadScene("Menu"); }, {});
///   ...  sair.Abre();
///
/// The dialog covers the screen with a dim veil that takes every press, so nothing under it
/// can be touched while it is open; its buttons are "Botao_sim", "Botao_nao" and "Botao_fechar"
/// (a close button in the corner, which answers nothing).
#include <functional>
#include <string>

#include "toolkit/AbstractPoupUp.h"

namespace platform {
class SceneObject;
}

class DialogoSimNao : public AbstractPoupUp {
  public:
    std::function<void()> aoSim;
    std::function<void()> aoNao;
    bool fechaAoResponder = true;

    void AcaoBotaoYes() override { Responde(aoSim); }
    void AcaoBotaoNo() override { Responde(aoNao); }
    /// Shows the dialog (it is built hidden).
    void Abre();

    LNL_CLONEABLE(DialogoSimNao)

  private:
    void Responde(const std::function<void()>& resposta);
};

DialogoSimNao& BuildDialogoSimNao(platform::SceneObject& canvas, const std::string& titulo,
                                  const std::string& descricao, std::function<void()> aoSim,
                                  std::function<void()> aoNao);
