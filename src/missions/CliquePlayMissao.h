#pragma once
/// The band's play button: at the press (after the click sound) it starts the mission with the
/// band's own countdown. The click lock stays on until the band, a second later, takes itself
/// back in and opens it.
#include "platform/core/Ref.h"
#include "toolkit/SomClique.h"

class GerenciadorMissaoAtiva;

class CliquePlayMissao : public SomClique {
  public:
    void EventoClique() override;

    /// The band this button starts (set by the scene).
    platform::Ref<GerenciadorMissaoAtiva> gerenciador;

    LNL_CLONEABLE(CliquePlayMissao)
};
