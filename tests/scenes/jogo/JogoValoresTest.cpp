#include "scenes/jogo/JogoValores.h"

#include <gtest/gtest.h>

#include <string>

#include "match/GameManager.h"
#include "match/Lixo.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/render/AssetPath.h"

namespace {

std::string ComNiveis(const std::string& niveis) {
    return R"({"partida": {"tempoDeJogo": 75, "tempoRecriacaoMax": 2, "maxIntervaloEntreItens": 1,
               "lancamento": 1, "itemEmCombo": 2, "acerto": 5, "pontosParaUmaMoeda": 10,
               "tempoPenalidadeErro": 3, "comboBonusPorCento": 10},
               "niveis": )" +
           niveis + "}";
}

TEST(JogoValores, OArquivoDoJogoFazUmaPartidaJogavel) {
    const auto valores = LeValoresJogo(platform::AssetPath("scenes/jogo.json"));
    GameManager gm;
    AplicaValoresPartida(gm, valores);
    EXPECT_GT(gm.tempoDeJogo, 0);
    const int limiares[] = {gm.pontuacaoNivel1Para2, gm.pontuacaoNivel2Para3,
                            gm.pontuacaoNivel3Para4, gm.pontuacaoNivel4Para5,
                            gm.pontuacaoNivel5Para6, gm.pontuacaoNivel6Para7};
    for (int i = 1; i < 6; ++i) EXPECT_LE(limiares[i - 1], limiares[i]);
    for (int n : {gm.lixosPorDisparoN1, gm.lixosPorDisparoN4, gm.lixosPorDisparoN7})
        EXPECT_GT(n, 0);
    const auto vistas = LeVistas(valores);
    EXPECT_EQ(vistas.cima, (platform::Vec2{0, 0})) << "launches are measured from the origin";
}

TEST(JogoValores, UmaListaSemUmValorPorNivelDizQualLista) {
    const auto valores = platform::JsonValue::Parse(
        ComNiveis(R"({"pontuacaoParaPassar": [25, 60, 110, 170, 250, 350],
                      "lixosPorDisparo": [2, 3, 3, 4, 4],
                      "probabilidadeOrganico": [10, 12, 15, 18, 20, 23, 25],
                      "tempoParaColeta": [7, 6.5, 6, 5.5, 5, 4.5, 4]})"),
        "jogo.json");
    GameManager gm;
    try {
        AplicaValoresPartida(gm, valores);
        FAIL() << "a short level list was taken";
    } catch (const platform::JsonError& e) {
        EXPECT_NE(std::string(e.what()).find("lixosPorDisparo"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("7 values"), std::string::npos) << e.what();
    }
}

TEST(JogoValores, LimiaresQueDescemSaoRecusadosPeloDriver) {
    const auto valores =
        platform::JsonValue::Parse(ComNiveis(R"({"pontuacaoParaPassar": [10, 5, 20, 30, 40, 50],
                      "lixosPorDisparo": [2, 3, 3, 4, 4, 5, 6],
                      "probabilidadeOrganico": [10, 12, 15, 18, 20, 23, 25],
                      "tempoParaColeta": [7, 6.5, 6, 5.5, 5, 4.5, 4]})"),
                                   "jogo.json");
    platform::Log::Capture log;
    platform::Engine engine;
    Lixo::ReiniciaEstadoCompartilhado();
    auto& gm = engine.Create("GameManager").Add<GameManager>([&](GameManager& g) {
        AplicaValoresPartida(g, valores);
    });
    EXPECT_TRUE(log.Contains(GameManager::ERRO_NIVEIS));
    EXPECT_TRUE(gm.dificuldadeNiveis.empty());
}

}  // namespace
