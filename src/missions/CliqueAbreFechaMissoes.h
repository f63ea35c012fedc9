#pragma once
/// A control that slides the mission band out or back in (the chest, the arrow on the band's
/// tab): the band starts to move at the press, and the click lock opens once the bounce ends.
#include "platform/core/Ref.h"
#include "toolkit/SomClique.h"

class GerenciadorMissaoAtiva;

class CliqueAbreFechaMissoes : public SomClique {
  public:
    void EventoClique() override;
    void ActionFinishClique() override;

    /// The band this control slides (set by the scene).
    platform::Ref<GerenciadorMissaoAtiva> gerenciador;

    LNL_CLONEABLE(CliqueAbreFechaMissoes)
};
