#pragma once
/// One place of the map: the match played there (its scenario, both basket kinds and both
/// characters), the label that shows the best score reached there, the map point where the
/// pointer stops for it, and the map's pointer. Every field is scene data. A press that begins
/// on the place's touch area (a BoxShape on its object) sends the pointer here, but only while
/// the map is open for presses (Ponteiro::ponteiroLiberado); a press while the pointer travels,
/// before the map opened or on a place without a pointer does nothing. The label is written
/// when the place first becomes active: the stored best score in plain decimal, "0" when none.
#include "foundation/Vocabulario.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace platform {
class SceneObject;
class WorldText;
}  // namespace platform
class Ponteiro;

class ItemEspacoMenu : public platform::Component {
  public:
    CenariosNome cenario = CenariosNome::BOSQUE;
    LixoTipo tipoEsquerdo = LixoTipo::PLASTICO;
    LixoTipo tipoDireito = LixoTipo::PLASTICO;
    PersonagensNome personagemEsquerdo = PersonagensNome::RUIVALDO;
    PersonagensNome personagemDireito = PersonagensNome::RUIVALDO;
    platform::Ref<platform::WorldText> placarEspaco;
    platform::Ref<platform::SceneObject> ancora;
    platform::Ref<Ponteiro> ponteiro;

    int GetCenarioID() const { return static_cast<int>(cenario); }
    /// The local position of `ancora` (the origin when the place has none).
    platform::Vec3 AnchorPosition() const;

    /// Sends the pointer to this place and closes the map for presses; nothing without a pointer.
    void ChamaPonteiroAqui();

    void Start() override;
    void OnPointerDown() override;

    LNL_CLONEABLE(ItemEspacoMenu)
};
