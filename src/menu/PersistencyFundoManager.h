#pragma once
/// Hides the background shown outside the match ("Fundo") while the match scene is loaded and
/// shows it again for every other scene. `fundo` is scene data, or found by its name "Fundo" when
/// missing at a load; `nomeCenaGame` names the match scene. It listens for scene loads from its
/// creation for the rest of the program, as long as it lives.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace platform {
class SceneObject;
}

class PersistencyFundoManager : public platform::Component {
  public:
    platform::Ref<platform::SceneObject> fundo;
    std::string nomeCenaGame;

    void SceneLoaded(const std::string& cena);
    void Awake() override;

    LNL_CLONEABLE(PersistencyFundoManager)
};
