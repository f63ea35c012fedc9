#pragma once
/// The basket piece of one character object: tints its basket and the backdrop behind it in the
/// colour of the kind it accepts, and makes the mouth react to a delivery ("gatilho_boca_feliz"
/// when right, "gatilho_boca_espanto" when wrong). SetColor with ORGANICO, or any kind without a
/// basket colour, throws std::out_of_range naming the kind. When the scene gives the basket its
/// pictogram and word (both optional), SetColor also shows the kind's ones, so that colour,
/// picture and word on a basket always agree.
#include <map>
#include <string>

#include "foundation/Vocabulario.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace platform {
class Animator;
class ShapeDisplay;
class SpriteDisplay;
class WorldText;
}  // namespace platform

class PersonagemLixeira : public platform::Component {
  public:
    static constexpr const char* GATILHO_BOCA_FELIZ = "gatilho_boca_feliz";
    static constexpr const char* GATILHO_BOCA_ESPANTO = "gatilho_boca_espanto";

    /// Basket colour per accepted kind (red plastic, blue paper, yellow metal, green glass).
    static const std::map<LixoTipo, platform::Color>& colors();
    /// The pictogram file and the word shown on a basket of the kind ("PLÁSTICO", ...).
    static std::string PictogramaDe(LixoTipo tipo);
    static std::string PalavraDe(LixoTipo tipo);

    // Scene editor.
    platform::Ref<platform::SpriteDisplay> lixeira;
    platform::Ref<platform::SpriteDisplay> fundo;
    platform::Ref<platform::Animator> boca;
    platform::Ref<platform::SpriteDisplay> picto;  // optional
    platform::Ref<platform::WorldText> palavra;    // optional
    platform::Ref<platform::ShapeDisplay> selo;    // optional: the badge under the word

    void SetColor(LixoTipo tipo);
    void Reacao(bool acertou);

    LNL_CLONEABLE(PersonagemLixeira)
};
