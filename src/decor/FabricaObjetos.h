#pragma once
/// A spawner fed with travelled distances: AddValorX adds to the distance run since the last
/// object and, once it passes the next target distance (0 at first, so the first call makes one),
/// builds a random template at (x, a random y, a random z) as a child, unless the spawner is off
/// or already has `maxItensVivosAoMesmoTempo` children (the distance then stays, to try again).
/// Each creation draws the next target in [valorMinimoCriarGO, valorMaximoCriarGO].
#include <cstdint>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Scene.h"

class FabricaObjetos : public platform::Component {
  public:
    int32_t maxItensVivosAoMesmoTempo = 0;
    float valorMinimoCriarGO = 0, valorMaximoCriarGO = 0;
    std::vector<float> posicoesYCriarObjeto, posicoesZCriarObjeto;
    std::vector<platform::ObjectTemplate> modelosGOs;
    float distanciaPercorrida = 0;
    float distanciaCriarObstaculo = 0;

    bool Fabrica() const { return fabrica_; }
    void Fabrica(bool ligada) { fabrica_ = ligada; }

    /// The object made, or nullptr.
    platform::SceneObject* AddValorX(float novoValor, float posicaoXCriarObjeto);

    LNL_CLONEABLE(FabricaObjetos)

  private:
    bool fabrica_ = true;
};
