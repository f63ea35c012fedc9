#pragma once
/// The two basket characters of a match. Twelve character objects stand in the scene, six per
/// side, all inactive; Seleciona activates one per side and tints its basket. Select the right
/// side (DIREITO) first, then the left: the selection list is filled by insertion at the side's
/// position. Entra / Sai set "gatilho_entrando" / "gatilho_saindo" on both chosen characters,
/// right then left, and repeat calls in the same state change nothing. Coleta makes one side
/// hop ("gatilho_hit"), react with its mouth and play the right or wrong delivery sound on the
/// object's one sound player, silent while all sound is paused.
/// A side outside 0..1, a name outside 0..5 or Coleta on an unselected side throws
/// std::out_of_range naming the value and the valid range. The lists are made at Awake, or at
/// the first Seleciona when the driver's Awake runs before this one.
#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "foundation/Vocabulario.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace platform {
class Animator;
class SoundClip;
}  // namespace platform

class Personagens : public platform::Component {
  public:
    using Nome = PersonagensNome;
    using Lado = PersonagensLado;
    using Animacao = PersonagensAnimacao;
    using ListaPersonagens = std::vector<platform::Ref<platform::Animator>>;

    static const std::map<Animacao, std::string>& animacaoTriggers();

    // Scene editor: the right-side characters.
    platform::Ref<platform::Animator> direitoRuivaldo, direitoRutero, direitoBibo, direitoNorvina,
        direitoBelota, direitoTavico;
    // Scene editor: the left-side characters.
    platform::Ref<platform::Animator> esquerdoRuivaldo, esquerdoRutero, esquerdoBibo,
        esquerdoNorvina, esquerdoBelota, esquerdoTavico;
    std::shared_ptr<const platform::SoundClip> audioAcerto;
    std::shared_ptr<const platform::SoundClip> audioErro;

    // Built at creation.
    ListaPersonagens personagensDireito;
    ListaPersonagens personagensEsquerdo;
    std::vector<ListaPersonagens*> personagensPorLado;
    ListaPersonagens selecionado;
    bool isNaTela = false;

    Personagens() {
        personagensPorLado.reserve(2);
        selecionado.reserve(2);
    }
    /// The lists point into this object, so a copy rebuilds them from its own fields.
    Personagens(const Personagens& other);

    void Awake() override;

    void Seleciona(Lado lado, Nome nome, LixoTipo tipo);
    void Entra();
    void Sai();
    void Coleta(Lado lado, bool acertou);

    bool IsNaTela() const { return isNaTela; }
    /// The chosen character of a side, or nullptr before it is chosen.
    platform::Animator* Selecionado(Lado lado) const;

    LNL_CLONEABLE(Personagens)

  private:
    void MontaListas();
    void DisparaEmTodos(Animacao animacao);
};
