#include "decor/ModeloRandom.h"

#include <stdexcept>

#include "platform/core/Engine.h"
#include "platform/core/Random.h"

void ModeloRandom::Start() {
    if (modelos.empty())
        throw std::runtime_error("ModeloRandom em '" + Obj().Name() +
                                 "' sem modelos: dê-lhe ao menos um modelo na cena");
    const auto& modelo = modelos[size_t(platform::Random::Range(0, int(modelos.size())))];
    platform::Engine::Current().Instantiate(modelo, Obj().Position(), 0, &Obj());
}
