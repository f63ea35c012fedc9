#include "toolkit/ListaDeAudios.h"

#include <string>

#include "platform/core/Log.h"
#include "platform/core/Random.h"

std::shared_ptr<const platform::SoundClip> SorteiaAudio(const ListaDeAudios& lista,
                                                        std::string_view deQuem) {
    if (lista.empty()) {
        platform::Log::Warning(std::string("A lista de sons ") + std::string(deQuem) +
                               " está vazia: nada vai tocar (ponha ao menos um som nela).");
        return nullptr;
    }
    return lista[size_t(platform::Random::Range(0, int(lista.size())))];
}
