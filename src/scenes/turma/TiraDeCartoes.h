#pragma once
/// The row of roster cards: as many as the screen's width holds are shown side by side, centred;
/// the arrows (CliqueSetaTurma) or a sideways swipe slide the row by one card. It starts with the
/// chosen friend's card in view. The arrows hide at the ends of the row.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "toolkit/SomClique.h"

class TiraDeCartoes : public platform::Component {
  public:
    // Scene editor (canvas units).
    float larguraCartao = 340;
    float espaco = 20;
    float margemLateral = 120;  // room for an arrow on each side
    float segundosDeslize = 0.3f;
    float arrastoMinimo = 70;  // a swipe this long (canvas units) turns a page
    platform::Ref<platform::SceneObject> setaEsquerda, setaDireita;

    void Start() override;
    void Update() override;

    /// Slides by `direcao` cards (negative: towards the first), within the row's ends.
    void Passa(int direcao);
    int Primeiro() const { return primeiro_; }
    /// Cards that fit side by side on this screen.
    int Visiveis() const;

    LNL_CLONEABLE(TiraDeCartoes)

  private:
    int Cartoes() const;
    int Ultimo() const;
    float Alvo() const;
    void Posiciona(float deslocamento);
    void MostraSoAPagina();
    void AtualizaSetas();
    void Arrasto();

    int primeiro_ = 0;
    float atual_ = 0;
    float inicioToque_ = 0;
    bool tocando_ = false;
};

/// An arrow beside the row of cards: slides it by `direcao` and opens the click lock.
class CliqueSetaTurma : public SomClique {
  public:
    int direcao = 1;
    platform::Ref<TiraDeCartoes> tira;

    void ActionFinishClique() override;

    LNL_CLONEABLE(CliqueSetaTurma)
};
