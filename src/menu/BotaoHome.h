#pragma once
/// The home button: opens the game's web page, "http://" followed by `urlSemHttp` (each scene
/// sets its own). With a grown-up gate (`portao`) the press opens the gate, and only its right
/// answer opens the page; without one the page opens at once. The back key quits the game from a
/// scene with this button, except while the gate is open: then it closes the gate.
#include <string>

#include "platform/core/Ref.h"
#include "toolkit/SomClique.h"

class PortaoAdulto;

class BotaoHome : public SomClique {
  public:
    std::string urlSemHttp;
    platform::Ref<PortaoAdulto> portao;

    std::string Url() const { return "http://" + urlSemHttp; }

    void ActionFinishClique() override;
    void Update() override;

    LNL_CLONEABLE(BotaoHome)
};
