#include "decor/FabricaObjetos.h"

#include <stdexcept>

#include "decor/Sorteio.h"
#include "platform/core/Engine.h"

namespace {

template <class T>
const T& Sorteia(const std::vector<T>& lista) {
    return lista[size_t(decor::Inteiro(0, int(lista.size())))];
}

size_t Vivos(const platform::SceneObject& o) {
    size_t n = 0;
    for (const auto* filho : o.Children()) n += !filho->IsDestroyed();
    return n;
}

}  // namespace

platform::SceneObject* FabricaObjetos::AddValorX(float novoValor, float posicaoXCriarObjeto) {
    if (!fabrica_) return nullptr;
    distanciaPercorrida += novoValor;
    if (!(distanciaCriarObstaculo < distanciaPercorrida)) return nullptr;
    if (Vivos(Obj()) >= size_t(std::max(maxItensVivosAoMesmoTempo, 0))) return nullptr;
    if (modelosGOs.empty() || posicoesYCriarObjeto.empty() || posicoesZCriarObjeto.empty())
        throw std::runtime_error("FabricaObjetos em '" + Obj().Name() +
                                 "' precisa de modelos e de posições y e z para criar");
    const auto& modelo = Sorteia(modelosGOs);
    const float y = Sorteia(posicoesYCriarObjeto);
    const float z = Sorteia(posicoesZCriarObjeto);
    auto& novo =
        platform::Engine::Current().Instantiate(modelo, {posicaoXCriarObjeto, y, z}, 0, &Obj());
    distanciaPercorrida = 0;
    distanciaCriarObstaculo = decor::Real(valorMinimoCriarGO, valorMaximoCriarGO);
    return &novo;
}
