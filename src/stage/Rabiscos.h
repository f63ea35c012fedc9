#pragma once
/// The seven scribbles of the match scene, one per character. At creation all seven objects
/// are deactivated; when first active the scribble selected in the shop is enabled. Show and
/// Hide move between four states (shown, hiding, hidden, showing); a call that does not fit the
/// state is dropped, never queued, and at most one wait runs at a time. Show(true) waits 0.2 s,
/// Show(false) and a 0 s hide take effect on the next frame.
/// A shop choice that is not a scribble throws std::out_of_range naming it; a scribble object
/// without a TrailMouse throws std::runtime_error naming the object.
#include <map>

#include "foundation/Vocabulario.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

namespace platform {
class SceneObject;
}

class Rabiscos : public platform::Component {
  public:
    static constexpr float SHOW_DELAY = 0.2f;

    /// Shop scribble kind -> character.
    static const std::map<ItemTipo, PersonagensNome>& conversaoFromLoja();

    // Scene editor.
    float hideDelay = 0;
    platform::Ref<platform::SceneObject> ruivaldo, rutero, bibo, norvina, belota, tavico, quinzo;

    bool showing = true;
    bool inDelay = false;
    platform::Ref<platform::SceneObject> currentEnabled;
    std::map<PersonagensNome, platform::Ref<platform::SceneObject>> rabiscosPorPersonagem;

    void Awake() override;
    void Start() override;

    void Enable(PersonagensNome personagem);
    void Show(bool withDelay);
    void Hide();
    platform::Routine ShowDelay(float delay);
    platform::Routine HideDelay();

    bool IsShowing() const { return showing; }
    bool IsInDelay() const { return inDelay; }

    LNL_CLONEABLE(Rabiscos)

  private:
    void SetTrailEnabled(bool enabled);
};
