#pragma once
/// The play button of a roster card, a scene-transition button: at its click it plays the click
/// sound and its transition, makes the card's character the chosen friend and plays that
/// character's voice; once the bounce has settled it waits 0.5 s and loads its scene. A locked
/// card disables it, so it does not react.
#include "menu/SceneTransaction.h"
#include "platform/core/Ref.h"

class PersonagemMono;

class PersonagemTransaction : public SceneTransaction {
  public:
    void Init() override;
    void EventoClique() override;

    platform::Ref<PersonagemMono> cartao;

    LNL_CLONEABLE(PersonagemTransaction)
};
