#include "toolkit/VozesDosPersonagens.h"

#include <exception>

#include "foundation/TextoEnum.h"
#include "platform/audio/VoiceClip.h"
#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/render/AssetPath.h"
// The voice table is scene data: it is read and checked the way every scene reads its values.
#include "scenes/ValoresCena.h"

namespace {

ListaDeAudios CarregaLista(const platform::JsonValue& personagem, const std::string& nome,
                           const char* tipo) {
    ListaDeAudios lista;
    const size_t quantas = personagem[tipo].Size();
    for (size_t i = 0; i < quantas; ++i) {
        const std::string arquivo =
            "vozes/" + ToLowerAscii(nome) + "_" + tipo + "_" + std::to_string(i) + ".wav";
        try {
            lista.push_back(platform::LoadVoiceClip(platform::AssetPath(arquivo), arquivo));
        } catch (const std::exception& e) {
            platform::Log::Warning("Falta uma voz de " + nome + " (" + e.what() +
                                   "): ela fica muda; gere as vozes com o espeak-ng "
                                   "(scripts/install-deps e compile de novo).");
        }
    }
    return lista;
}

std::vector<VozesDeUmPersonagem> Carrega() {
    std::vector<VozesDeUmPersonagem> vozes;
    try {
        const auto tabela = LeValoresCena("vozes.json");
        const auto& personagens = tabela["personagens"];
        for (size_t i = 0; i < personagens.Size(); ++i) {
            const auto& p = personagens[i];
            const std::string nome = p["nome"].AsString();
            vozes.push_back({nome, CarregaLista(p, nome, "incentivo"),
                             CarregaLista(p, nome, "acerto"), CarregaLista(p, nome, "erro")});
        }
    } catch (const std::exception& e) {
        platform::Log::Warning(std::string("Sem a tabela de vozes, os personagens ficam mudos: ") +
                               e.what());
    }
    return vozes;
}

}  // namespace

const std::vector<VozesDeUmPersonagem>& VozesDosPersonagens() {
    static const std::vector<VozesDeUmPersonagem> vozes = Carrega();
    return vozes;
}
