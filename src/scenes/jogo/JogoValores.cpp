#include "scenes/jogo/JogoValores.h"

#include <array>
#include <filesystem>

#include "match/GameManager.h"
#include "scenes/ValoresCena.h"

namespace {

template <size_t N, class T>
void LeLista(const platform::JsonValue& niveis, const char* nome, std::array<T*, N> campos) {
    const auto& lista = niveis[nome];
    if (!lista.IsArray() || lista.Size() != N)
        throw platform::JsonError(lista.Where() + " must list " + std::to_string(N) +
                                  " values, one per level in order");
    for (size_t i = 0; i < N; ++i) {
        if constexpr (std::is_same_v<T, float>)
            *campos[i] = lista[i].AsFloat();
        else
            *campos[i] = lista[i].AsInt();
    }
}

}  // namespace

platform::JsonValue LeValoresJogo(const std::string& caminho) {
    auto valores = platform::JsonValue::ReadFile(caminho);
    FaixasDaCena(std::filesystem::path(caminho).filename().string()).Check(valores);
    return valores;
}

void AplicaValoresPartida(GameManager& gm, const platform::JsonValue& valores) {
    const auto& p = valores["partida"];
    gm.tempoDeJogo = p["tempoDeJogo"].AsFloat();
    gm.tempoRecriacaoMax = p["tempoRecriacaoMax"].AsFloat();
    gm.maxIntervaloEntreItens = p["maxIntervaloEntreItens"].AsFloat();
    gm.lancamento = p["lancamento"].AsInt();
    gm.itemEmCombo = p["itemEmCombo"].AsInt();
    gm.acerto = p["acerto"].AsInt();
    gm.pontosParaUmaMoeda = p["pontosParaUmaMoeda"].AsInt();
    gm.tempoPenalidadeErro = p["tempoPenalidadeErro"].AsFloat();
    gm.comboBonusPorCento = p["comboBonusPorCento"].AsInt();

    const auto& n = valores["niveis"];
    LeLista<6, int32_t>(
        n, "pontuacaoParaPassar",
        {&gm.pontuacaoNivel1Para2, &gm.pontuacaoNivel2Para3, &gm.pontuacaoNivel3Para4,
         &gm.pontuacaoNivel4Para5, &gm.pontuacaoNivel5Para6, &gm.pontuacaoNivel6Para7});
    LeLista<7, int32_t>(
        n, "lixosPorDisparo",
        {&gm.lixosPorDisparoN1, &gm.lixosPorDisparoN2, &gm.lixosPorDisparoN3, &gm.lixosPorDisparoN4,
         &gm.lixosPorDisparoN5, &gm.lixosPorDisparoN6, &gm.lixosPorDisparoN7});
    LeLista<7, int32_t>(
        n, "probabilidadeOrganico",
        {&gm.probabilidadeOrganicoN1, &gm.probabilidadeOrganicoN2, &gm.probabilidadeOrganicoN3,
         &gm.probabilidadeOrganicoN4, &gm.probabilidadeOrganicoN5, &gm.probabilidadeOrganicoN6,
         &gm.probabilidadeOrganicoN7});
    LeLista<7, float>(
        n, "tempoParaColeta",
        {&gm.tempoParaColetaN1, &gm.tempoParaColetaN2, &gm.tempoParaColetaN3, &gm.tempoParaColetaN4,
         &gm.tempoParaColetaN5, &gm.tempoParaColetaN6, &gm.tempoParaColetaN7});
}

platform::Vec2 LeVetor(const platform::JsonValue& valor) {
    if (!valor.IsArray() || valor.Size() != 2)
        throw platform::JsonError(valor.Where() + " must be a pair [x, y]");
    return {valor[size_t{0}].AsFloat(), valor[size_t{1}].AsFloat()};
}

VistasPartida LeVistas(const platform::JsonValue& valores) {
    const auto& c = valores["camera"];
    VistasPartida v;
    v.tamanho = c["tamanho"].AsFloat();
    v.cima = LeVetor(c["cima"]);
    v.centro = LeVetor(c["centro"]);
    v.baixo = LeVetor(c["baixo"]);
    v.duracao = c["duracao"].AsFloat();
    return v;
}
