#pragma once
/// The sound switch of a pause panel. While the game is paused all sound is held (the game
/// pause holds it through the global switch), so this switch does not show the switch of the
/// moment: it shows and changes `somLigado`, the sound the game comes back with. The pause reads
/// it when the game goes on. It is a PauseAudios, so the game's pause (PauseGame) can sit on its
/// object, as the game pause needs.
#include "toolkit/PauseAudios.h"

class SomDaPausa : public PauseAudios {
  public:
    bool somLigado = true;

    void Init() override;
    void EventoClique() override;
    void Update() override;
    /// The icon shows `somLigado`.
    void MostraEscolha();

    LNL_CLONEABLE(SomDaPausa)
};
