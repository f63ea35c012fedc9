#pragma once
/// A direction button of the comic screen: at the press it steps the comic camera `direcao`
/// pictures (negative: back); with no comic camera in the scene it only clicks.
#include "toolkit/SomClique.h"

class CliqueDirecaoCamera : public SomClique {
  public:
    int direcao = 1;

    void EventoClique() override;
    void ActionFinishClique() override { isBloqueado = false; }

    LNL_CLONEABLE(CliqueDirecaoCamera)
};
