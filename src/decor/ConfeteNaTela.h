#pragma once
/// A burst of confetti drawn by the UI canvas (world particles would sit behind the panels): each
/// time its object becomes active, `quantidade` pieces fly out from its centre, spin, fall and
/// fade within `duracao` seconds, on scaled time. The pieces are child UI images made at the
/// first burst, from `pecas` (tinted with `cores`, picked in turn), and hidden when it ends.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Random.h"
#include "platform/render/Sprite.h"

class ConfeteNaTela : public platform::Component {
  public:
    // Scene editor (canvas units and seconds).
    int quantidade = 18;
    float duracao = 1.4f;
    float tamanho = 26;
    platform::Vec2 velocidade{260, 520};  // speed range of a piece
    float gravidade = -900;
    std::vector<platform::Sprite> pecas;
    std::vector<platform::Color> cores{platform::Color::White()};

    void OnEnable() override;
    void Update() override;

    LNL_CLONEABLE(ConfeteNaTela)

  private:
    struct Peca {
        platform::Vec2 velocidade;
        float giro = 0;
    };
    void CriaPecas();

    std::vector<Peca> estado_;
    float tempo_ = 0;
    bool voando_ = false;
};
