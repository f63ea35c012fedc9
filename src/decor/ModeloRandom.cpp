#include "decor/ModeloRandom.h"

#include <stdexcept>

#include "decor/Sorteio.h"
#include "platform/core/Engine.h"

void ModeloRandom::Start() {
    if (modelos.empty())
        throw std::runtime_error("ModeloRandom em '" + Obj().Name() +
                                 "' sem modelos: dê-lhe ao menos um modelo na cena");
    const auto& modelo = modelos[size_t(decor::Inteiro(0, int(modelos.size())))];
    platform::Engine::Current().Instantiate(modelo, Obj().Position(), 0, &Obj());
}
