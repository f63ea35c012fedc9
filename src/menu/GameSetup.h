#pragma once
/// The selected-match record: the place, both basket kinds and both characters. One record is
/// current at a time (`Instance()`); it stays readable after its scene is gone, so the match
/// scene reads what the map chose. A record created while a living one exists leaves that one
/// current. The five selection fields start at 0 and change only through a selection.
/// SelecaoMenuMap is the map's choice: it records the place pressed on the map and loads the
/// match scene "Jogo". SelecionaLugar fills the current record (creating one when none exists)
/// with one of the six places without loading anything, for a match opened from the command
/// line; a place outside 0..5 throws std::out_of_range.
#include <array>
#include <cstdint>

#include "foundation/Vocabulario.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace platform {
class UiText;
}
class ItemEspacoMenu;

/// What one place of the map fixes for its match.
struct LugarPartida {
    CenariosNome cenario;
    LixoTipo tipoEsquerdo, tipoDireito;
    PersonagensNome personagemEsquerdo, personagemDireito;
};

class GameSetup : public platform::Component {
  public:
    static constexpr int QUANTIDADE_LUGARES = 6;
    /// The six places, by place number.
    static const std::array<LugarPartida, QUANTIDADE_LUGARES>& Lugares();

    /// The current record; nullptr only before any record was created.
    static GameSetup* Instance() { return instance.Get(); }
    /// Fills the current record with place `place` (0..5), creating the record when none exists.
    static GameSetup& SelecionaLugar(int place);

    /// The name of the match scene, the one scene name the game's code fixes.
    static constexpr const char* CENA_JOGO = "Jogo";

    void Awake() override;
    /// Records the place pressed on the map and loads the match scene at the end of the frame.
    void SelecaoMenuMap(const ItemEspacoMenu& espaco);
    /// Records a place's match (the map's selection, without loading the match).
    void Seleciona(const LugarPartida& lugar);
    /// Shows the stored coin total in the menu's coin counter, when this scene has one.
    void AtualizaMoedasTela();

    int CenarioId() const { return cenarioId; }
    LixoTipo TipoEsquerdo() const { return tipoEsquerdo; }
    LixoTipo TipoDireito() const { return tipoDireito; }
    PersonagensNome PersonagemEsquerdo() const { return personagemEsquerdo; }
    PersonagensNome PersonagemDireito() const { return personagemDireito; }

    static platform::StaticSlot<GameSetup> instance;
    platform::Ref<platform::UiText> moedas;

    LNL_CLONEABLE(GameSetup)

  private:
    int32_t cenarioId = 0;
    LixoTipo tipoEsquerdo = LixoTipo::PLASTICO;
    LixoTipo tipoDireito = LixoTipo::PLASTICO;
    PersonagensNome personagemEsquerdo = PersonagensNome::RUIVALDO;
    PersonagensNome personagemDireito = PersonagensNome::RUIVALDO;
};
