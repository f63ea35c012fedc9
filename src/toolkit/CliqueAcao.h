#pragma once
/// A button that runs what its screen gives it: `aoClicar` at the press (with the click sound),
/// `aoTerminar` once the bounce has settled; then it opens the click lock. Either may be empty.
///
///   auto& b = botao.Add<CliqueAcao>();
///   b.aoTerminar = [] { platform::Engine::Current().LoadScene("Creditos"); };
///
/// Screens use it for what no other button of the game does (the pause, the settings).
#include <functional>

#include "toolkit/SomClique.h"

class CliqueAcao : public SomClique {
  public:
    std::function<void()> aoClicar;
    std::function<void()> aoTerminar;

    void EventoClique() override;
    void ActionFinishClique() override;

    LNL_CLONEABLE(CliqueAcao)
};
