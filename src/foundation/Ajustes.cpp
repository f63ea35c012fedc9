#include "foundation/Ajustes.h"

#include <algorithm>
#include <set>
#include <string>

#include "foundation/ChavesPreferencia.h"
#include "platform/core/Log.h"
#include "platform/store/PreferenceStore.h"

namespace {

using platform::PreferenceStore;

std::set<std::string_view>& Avisadas() {
    static std::set<std::string_view> avisadas;
    return avisadas;
}

// The stored value when it is an integer within [minimo, maximo]; otherwise the default, said
// once per key (a screen of settings reads them every frame).
int Le(std::string_view chave, int minimo, int maximo, int padrao) {
    const PreferenceStore& store = PreferenceStore::Current();
    const auto valor = store.FindInt(chave);
    if (valor && *valor >= minimo && *valor <= maximo) return static_cast<int>(*valor);
    if (store.HasKey(chave) && Avisadas().insert(chave).second)
        platform::Log::Warning("Ajustes: \"" + std::string(chave) + "\" guarda " +
                               (valor ? std::to_string(*valor) : std::string("um texto")) +
                               ", que não vale de " + std::to_string(minimo) + " a " +
                               std::to_string(maximo) + "; usando " + std::to_string(padrao));
    return padrao;
}

void Grava(std::string_view chave, int valor) {
    PreferenceStore& store = PreferenceStore::Current();
    store.SetInt(chave, valor);
    store.Flush();
    Avisadas().erase(chave);
}

}  // namespace

int Ajustes::VolumeMusica() {
    return Le(KEY_AJUSTE_VOLUME_MUSICA, 0, VOLUME_MAXIMO, VOLUME_MAXIMO);
}

int Ajustes::VolumeEfeitos() {
    return Le(KEY_AJUSTE_VOLUME_EFEITOS, 0, VOLUME_MAXIMO, VOLUME_MAXIMO);
}

bool Ajustes::MovimentoReduzido() {
    return Le(KEY_AJUSTE_MOVIMENTO_REDUZIDO, 0, 1, 0) == 1;
}

bool Ajustes::TextoGrande() {
    return Le(KEY_AJUSTE_TEXTO_GRANDE, 0, 1, 0) == 1;
}

void Ajustes::SetVolumeMusica(int percentual) {
    Grava(KEY_AJUSTE_VOLUME_MUSICA, std::clamp(percentual, 0, VOLUME_MAXIMO));
}

void Ajustes::SetVolumeEfeitos(int percentual) {
    Grava(KEY_AJUSTE_VOLUME_EFEITOS, std::clamp(percentual, 0, VOLUME_MAXIMO));
}

void Ajustes::SetMovimentoReduzido(bool ligado) {
    Grava(KEY_AJUSTE_MOVIMENTO_REDUZIDO, ligado ? 1 : 0);
}

void Ajustes::SetTextoGrande(bool ligado) {
    Grava(KEY_AJUSTE_TEXTO_GRANDE, ligado ? 1 : 0);
}

void Ajustes::EsqueceAvisos() {
    Avisadas().clear();
}
