#pragma once
/// The back key on a screen that is not the first: it presses the screen's back button
/// (`botao`), exactly as a finger would, so it closes the shop first where there is one, plays
/// the same curtain and respects the click lock. While that button is hidden (the match before
/// its results) the back key loads `cenaSemBotao` instead, when set.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class AbstractCliqueBounce;

class TeclaVoltar : public platform::Component {
  public:
    platform::Ref<AbstractCliqueBounce> botao;
    std::string cenaSemBotao;

    void Update() override;

    LNL_CLONEABLE(TeclaVoltar)
};
