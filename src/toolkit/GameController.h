#pragma once
/// The controller that a screen's skip and help buttons (ControllerPuloAjuda) ask for permission.
/// A screen that has such buttons supplies a subclass: CliqueAjuda provides the help and
/// CliqueAvanco skips ahead, each answering whether it did. `LiberaClique` says whether the
/// buttons may be used now; the screen opens it when a use makes sense, a use closes it.
/// At creation the controller takes the one static slot (FindMe) and then runs Init.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class GameController : public platform::Component {
  public:
    static platform::StaticSlot<GameController> controller;
    static GameController* FindMe() { return controller.Get(); }

    bool LiberaClique() const { return liberaClique; }
    void SetLiberaClique(bool libera) { liberaClique = libera; }

    void Awake() override {
        controller.Set(this);
        Init();
    }

    virtual bool CliqueAjuda() = 0;
    virtual bool CliqueAvanco() = 0;
    virtual void Init() {}

  private:
    bool liberaClique = false;
};
