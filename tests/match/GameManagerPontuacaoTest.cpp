#include <gtest/gtest.h>

#include "PartidaFixture.h"
#include "match/GameManager.h"
#include "match/ParedeLimite.h"

namespace partida_test {
namespace {

using Pontuacao = Partida;

void Limiares(GameManager& g, std::array<int, 6> v) {
    g.pontuacaoNivel1Para2 = v[0];
    g.pontuacaoNivel2Para3 = v[1];
    g.pontuacaoNivel3Para4 = v[2];
    g.pontuacaoNivel4Para5 = v[3];
    g.pontuacaoNivel5Para6 = v[4];
    g.pontuacaoNivel6Para7 = v[5];
}

TEST_F(Pontuacao, UmSaltoDe9Para35PassaSeisNiveisComLimiaresRepetidos) {
    ajusta = [](GameManager& g) {
        Limiares(g, {10, 10, 20, 20, 30, 30});
        g.lixosPorDisparoN7 = 6;
        g.probabilidadeOrganicoN7 = 25;
        g.tempoParaColetaN7 = 4;
    };
    Monta();
    gm->AddPontos(9);
    EXPECT_EQ(gm->dificuldadeAtual, 0);
    EXPECT_EQ(Linhas("LEVEL UP!!"), 0);
    gm->AddPontos(26);
    EXPECT_EQ(gm->dificuldadeAtual, 6);
    EXPECT_EQ(Linhas("LEVEL UP!! Nivel "), 6);
    EXPECT_EQ(Linhas("LEVEL UP!! Nivel 7"), 1);
    EXPECT_EQ(gm->lixosPorDisparo, 6);
    EXPECT_EQ(gm->probabilidadeOrganico, 25);
    EXPECT_FLOAT_EQ(gm->tempoParaColeta, 4);
    EXPECT_EQ(Linhas("26 pontos ganhos! Total: 35"), 1);

    gm->AddPontos(1000);  // level 7 is the last: no threshold is read past it
    EXPECT_EQ(gm->dificuldadeAtual, 6);
    EXPECT_EQ(gm->GetPontos(), 1035);
}

TEST_F(Pontuacao, NivelSoSobeNoLimiarENuncaDesce) {
    ajusta = [](GameManager& g) { Limiares(g, {25, 60, 110, 170, 250, 350}); };
    Monta();
    gm->AddPontos(24);
    EXPECT_EQ(gm->dificuldadeAtual, 0);
    gm->AddPontos(1);
    EXPECT_EQ(gm->dificuldadeAtual, 1);
    EXPECT_EQ(Linhas("LEVEL UP!! Nivel 2"), 1);
}

TEST_F(Pontuacao, EntregaErradaEmpurraParaLongeDoCestoETiraTempo) {
    struct Caso {
        bool esquerdo;
        Vec2 empurrao;
    };
    for (const Caso c : {Caso{true, {30, 20}}, Caso{false, {-30, 20}}}) {
        SCOPED_TRACE(c.esquerdo ? "esquerdo" : "direito");
        log.Clear();
        Lixo::ReiniciaEstadoCompartilhado();
        poderes = {ItemTipo::PULA};
        Monta();
        auto& obj = engine.Instantiate(gm->lixoModelo, {0, 0, 0});
        auto& lixo = obj.GetOrThrow<Lixo>();
        // PLASTICO goes left, VIDRO right at this place: give each basket the other kind.
        lixo.SetTipo(c.esquerdo ? LixoTipo::VIDRO : LixoTipo::PLASTICO, 0);
        auto& body = obj.GetOrThrow<platform::Body>();
        body.SetKinematic(true);
        Passo();
        const float tempo = gm->tempoDeJogo;
        gm->ExecuteColeta(lixo, c.esquerdo ? pecas.cestoEsquerdo : pecas.cestoDireito);
        EXPECT_FALSE(body.IsKinematic());
        EXPECT_NEAR(body.Velocity().x, c.empurrao.x, 1e-4);
        EXPECT_NEAR(body.Velocity().y, c.empurrao.y, 1e-4);
        EXPECT_FLOAT_EQ(gm->tempoDeJogo, tempo - 3);
        EXPECT_EQ(gm->GetPontos(), 0);
        EXPECT_EQ(Linhas("Errou! Perdeu 3 segundos"), 1);
        EXPECT_TRUE(pecas.paredes->GetOrThrow<ParedeLimite>().JaPulou(lixo))
            << "under the jump power a thrown-away item gets no bounce";
    }
}

TEST_F(Pontuacao, EntregaCertaPontuaEDestroiOItem) {
    Monta();
    auto& obj = engine.Instantiate(gm->lixoModelo, {0, 0, 0});
    auto& lixo = obj.GetOrThrow<Lixo>();
    lixo.SetTipo(LixoTipo::VIDRO, 1);
    Passo();
    const platform::Ref<Lixo> ref(lixo);
    gm->ExecuteColeta(lixo, pecas.cestoDireito);
    EXPECT_EQ(gm->GetPontos(), 5);
    EXPECT_FLOAT_EQ(gm->tempoDeJogo, 60);
    Passo();
    EXPECT_FALSE(ref);
}

TEST_F(Pontuacao, ResultadosGuardamORecordeECreditamAsMoedas) {
    struct Caso {
        int recordeGuardado, pontos, porMoeda;
        bool novoRecorde;
        int moedas;
    };
    const Caso casos[] = {
        {0, 0, 10, false, 0},    // first match on a place, no points: no record
        {40, 40, 10, false, 4},  // equal to the best: no record
        {12, 25, 10, true, 2},   // beaten
        {12, 25, 0, true, 0},    // no coins per points at all
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.pontos);
        log.Clear();
        Lixo::ReiniciaEstadoCompartilhado();
        store->Replace({});
        if (c.recordeGuardado) Database::SetBestScore(4, c.recordeGuardado);
        ajusta = [&](GameManager& g) {
            g.tempoDeJogo = 0.01f;
            g.pontosParaUmaMoeda = c.porMoeda;
        };
        Monta();
        gm->pontos = c.pontos;
        gm->StartGame();
        Segundos(5);
        EXPECT_EQ(Database::GetBestScore(4), std::max(c.recordeGuardado, c.pontos));
        EXPECT_EQ(Linhas("Novo Recorde registrado: "), c.novoRecorde ? 1 : 0);
        EXPECT_EQ(Linhas("Recorde não batido: "), c.novoRecorde ? 0 : 1);
        EXPECT_EQ(Database::GetMoedas(), c.moedas);
        EXPECT_EQ(Linhas("Você ganhou " + std::to_string(c.moedas) +
                         " moedas nessa partida! Total: " + std::to_string(c.moedas) + " moedas"),
                  1);
    }
}

TEST_F(Pontuacao, AsMoedasJaEstaoCreditadasAntesDaContagem) {
    ajusta = [](GameManager& g) { g.tempoDeJogo = 0.01f; };
    Monta();
    gm->pontos = 30;
    gm->StartGame();
    Passo(2);
    EXPECT_EQ(Database::GetMoedas(), 3) << "leaving the results at once keeps the coins";
}

}  // namespace
}  // namespace partida_test
