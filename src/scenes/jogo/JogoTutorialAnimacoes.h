#pragma once
/// The tutorial's looping demonstrations, as animator controllers (one looping state each).
/// Positions are local to the animated objects' parents, in world units.
///   ControleArrasto: the hand presses a sample on each card, carries it ("Carregado") over the
///     card's basket ("Cesto", which bounces) and lets it drop in: first the right card, then
///     the left one. Paths: "Mao", "<cartao>/Carregado", "<cartao>/Cesto".
///   ControleVarredura: the hand sweeps an arc over two flying samples ("VooEsq", "VooDir", which
///     pulse as they lock) and over the top of the forbidden organic one, leaving a trail
///     ("Mao/Rastro"), then fades out and starts again.
///   ControlePulso: a gentle breathing scale of the object itself and a tapping "Mao" child.
///   ControleBalanco: a slow bob up and down, for the guide.
#include <memory>
#include <string>

#include "platform/core/Math.h"

namespace platform {
class AnimatorController;
}

namespace tutorial {

struct Arrasto {
    std::string cartao;           // child path of the card under the screen
    platform::Vec2 centroCartao;  // card position on the screen
    float escalaCartao = 1;       // the card's own scale (small screens shrink it)
    platform::Vec2 origem;        // card-local: the sample the hand takes
    platform::Vec2 sobreCesto;    // card-local: where the hand lets go
    platform::Vec2 dentroCesto;   // card-local: where the sample ends, inside the basket
    platform::Vec2 posicaoCesto;  // card-local: the basket's own position

    /// A card-local point on the screen.
    platform::Vec2 NaTela(platform::Vec2 local) const {
        return centroCartao + local * escalaCartao;
    }
};

struct Varredura {
    platform::Vec2 inicio, alvoEsq, alvoDir, fim;
    float alturaArco;  // how far above the targets the arc rises (clear of the organic one)
};

std::shared_ptr<platform::AnimatorController> ControleArrasto(const Arrasto& dir,
                                                              const Arrasto& esq, float ciclo,
                                                              float afastamentoMao);
std::shared_ptr<platform::AnimatorController> ControleVarredura(const Varredura& v, float ciclo,
                                                                float afastamentoMao);
std::shared_ptr<platform::AnimatorController> ControlePulso(platform::Vec2 posicaoMao);
std::shared_ptr<platform::AnimatorController> ControleBalanco(platform::Vec2 base, float altura);

}  // namespace tutorial
