#pragma once
/// The six place backgrounds, which outlive the scenes (their object survives scene loads).
/// Exactly one is visible: at the first start a random one of the first five (drawn from a
/// generator of its own, so the match's draws stay as they are; CANTINA shows only
/// after it was played), and, whenever the match scene "Jogo" loads, the background of the place
/// being played; loads of other scenes keep it, so the menu shows the place just played. A
/// second set that arrives with a later load of a scene removes itself at once and leaves the
/// visible background alone.
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace platform {
class SceneObject;
}

class Cenarios : public platform::Component {
  public:
    platform::Ref<platform::SceneObject> bosque, parque, estacionamento, fonte, lago, cantina;
    /// The backgrounds by place number, filled at creation.
    std::vector<platform::Ref<platform::SceneObject>> cenarios;

    static platform::StaticSlot<Cenarios> instance;
    /// The living set or the last one (inert once gone); nullptr before any was made.
    static Cenarios* Instance() { return instance.Get(); }

    int IndexCenario() const { return indexCenario; }
    /// Shows background `i` and hides the others (an index outside the list hides them all).
    void SetCenario(int i);

    void Awake() override;

    LNL_CLONEABLE(Cenarios)

  private:
    void CenaCarregada(const std::string& nome);

    int indexCenario = 0;
};
