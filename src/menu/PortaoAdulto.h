#pragma once
/// The grown-up gate in front of everything that leaves the game (the web page): a panel that
/// asks "Peça a um adulto: quanto é A + B?" with three big answers, a new sum each time it opens.
/// The right answer opens the address (only http or https, through the system's browser; logged
/// in headless runs) and closes the panel; a wrong one closes it without opening anything, so a
/// child who taps at random has to start over with another sum. The panel object is the gate's
/// own object; its answer buttons (CliqueRespostaPortao) name an answer by position.
#include <array>
#include <cstdint>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "toolkit/SomClique.h"

namespace platform {
class UiText;
}

/// One sum and its three answers, the right one at `certa`.
struct ContaDoPortao {
    int a = 0, b = 0;
    std::array<int, 3> respostas{};
    int certa = 0;
    /// A sum of two numbers from 2 to 9 and two wrong answers near it (distinct, positive),
    /// in random places, drawn from the engine's generator.
    static ContaDoPortao Sorteia();
    std::string Pergunta() const;
};

class PortaoAdulto : public platform::Component {
  public:
    platform::Ref<platform::UiText> pergunta;
    std::array<platform::Ref<platform::UiText>, 3> respostas;

    /// Shows the panel with a new sum; `url` opens on the right answer.
    void Abre(std::string url);
    void Fecha();
    bool Aberto() const;
    /// Open, or closed during this frame: a back key pressed now was meant for the gate.
    bool TemATeclaVoltar() const;
    /// The child (or the grown-up) chose answer `indice` (0..2).
    void Responde(int indice);
    const ContaDoPortao& Conta() const { return conta_; }

    LNL_CLONEABLE(PortaoAdulto)

  private:
    ContaDoPortao conta_;
    int64_t fechadoNoQuadro_ = -1;
    std::string url_;
};

/// One answer of the gate.
class CliqueRespostaPortao : public SomClique {
  public:
    int indice = 0;
    platform::Ref<PortaoAdulto> portao;

    void ActionFinishClique() override;

    LNL_CLONEABLE(CliqueRespostaPortao)
};
