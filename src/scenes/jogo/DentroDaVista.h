#pragma once
/// Keeps a short-lived world object (the combo counter) whole on screen: when it first becomes
/// active it moves, if it must, so that the box it will fill (`acima` units over its position,
/// `abaixo` under it, `meiaLargura` to each side) lies inside the camera's view and under the
/// HUD's band (`faixaDoHud` units down from the top edge).
#include "platform/core/Component.h"

class DentroDaVista : public platform::Component {
  public:
    float acima = 0;
    float abaixo = 0;
    float meiaLargura = 0;
    float faixaDoHud = 0;

    void Start() override;

    LNL_CLONEABLE(DentroDaVista)
};
