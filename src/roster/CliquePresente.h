#pragma once
/// A gift slot of the grid: its click plays the gift's own sound (found by the slot's position
/// among its siblings) on the second player of "SoundManager" instead of the click sound, or
/// the ordinary click when the gift has none; the end of its click opens the click lock.
#include "toolkit/SomClique.h"

class CliquePresente : public SomClique {
  public:
    void EventoClique() override;
    void ActionFinishClique() override;

    LNL_CLONEABLE(CliquePresente)
};
