#include "bot/Jogador.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "MundoFalso.h"
#include "platform/core/Random.h"

namespace bot_test {
namespace {

using Tipo = EventoPonteiro::Tipo;

int Conta(const std::vector<EventoPonteiro>& eventos, Tipo tipo) {
    return static_cast<int>(
        std::count_if(eventos.begin(), eventos.end(), [&](auto& e) { return e.tipo == tipo; }));
}

TEST(Jogador, TocaOTutorialSoQuandoEleAceitaEUmaVezPorTela) {
    MundoFalso m;
    m.visao.fase = FaseVista::ESPERA;
    m.visao.tutorial = {true, false, {640, 400}};
    Jogador j(Exata(), 1);
    m.Joga(j, 100);
    EXPECT_TRUE(m.todos.empty()) << "a locked screen gets no tap";

    // As the game does: a tap on an open screen locks the next one for a while.
    auto telas = [&](int quantas) {
        for (int t = 0; t < quantas; ++t) {
            const int antes = Conta(m.todos, Tipo::APERTA);
            m.visao.tutorial.aceitaToque = true;
            for (int q = 0; q < 60 && m.visao.tutorial.aceitaToque; ++q) {
                m.Joga(j, 1);
                if (Conta(m.todos, Tipo::APERTA) > antes) m.visao.tutorial.aceitaToque = false;
            }
            m.Joga(j, 100);
        }
    };
    telas(1);
    ASSERT_EQ(m.todos.size(), 2u) << "a tap: down, then up on the next frame";
    EXPECT_EQ(m.todos[0].tipo, Tipo::APERTA);
    EXPECT_EQ(m.todos[1].tipo, Tipo::SOLTA);
    EXPECT_EQ(m.todos[0].posicao, (Vec2{640, 400}));
    telas(2);
    EXPECT_EQ(Conta(m.todos, Tipo::APERTA), 3);
}

TEST(Jogador, OTutorialAbertoEhNotadoDepoisDoTempoDeReacao) {
    MundoFalso m;
    m.visao.fase = FaseVista::ESPERA;
    m.visao.tutorial = {true, true, {0, 0}};  // where the hand already rests: no travel
    Habilidade h = Exata();
    h.reacaoSegundos = 0.5f;
    Jogador j(h, 1);
    m.Joga(j, 24);
    EXPECT_TRUE(m.todos.empty());
    m.Joga(j, 3);
    EXPECT_EQ(Conta(m.todos, Tipo::APERTA), 1);
}

TEST(Jogador, VarreDoisReciclaveisNumTracoSoEContornaOOrganicoEntreEles) {
    MundoFalso m;
    const uint64_t a = m.Poe({300, 300}, LixoTipo::PAPEL);
    const uint64_t b = m.Poe({900, 300}, LixoTipo::METAL);
    m.Poe({600, 300}, LixoTipo::ORGANICO);
    Jogador j(Exata(), 1);
    m.Joga(j, 100);
    EXPECT_EQ(m.explosoes, 0);
    EXPECT_EQ(m.travados, (std::vector<uint64_t>{a, b}));
    EXPECT_EQ(m.apertos, 1) << "one stroke: the two make a combo";
    for (auto& [de, ate] : m.trechos)
        EXPECT_GT(DistanciaAoSegmento({600, 300}, de, ate), MEIA_CAIXA.x)
            << "the stroke crossed the organic item";
}

TEST(Jogador, NaoEsperaReagirAntesDoTempoDeReacao) {
    MundoFalso m;
    m.Poe({300, 300}, LixoTipo::PAPEL);
    Habilidade h = Exata();
    h.reacaoSegundos = 0.5f;
    Jogador j(h, 1);
    m.Joga(j, 20);  // 0.4 s
    EXPECT_EQ(m.apertos, 0);
    m.Joga(j, 40);
    EXPECT_EQ(m.apertos, 1);
}

// Recyclables and organic items flying across each other in every direction: without slips the
// finger never touches an organic item; a player who takes every organic item for a recyclable
// touches one sooner or later.
TEST(Jogador, OrganicosVoandoNuncaSaoTocadosSemDescuido) {
    int explosoesDescuidado = 0;
    for (uint64_t semente = 1; semente <= 30; ++semente) {
        for (bool descuidado : {false, true}) {
            platform::SplitMix s(semente);
            MundoFalso m;
            auto aleatorio = [&](float lo, float hi) {
                return lo + (hi - lo) * float(s.NextDouble());
            };
            for (int k = 0; k < 6; ++k)
                m.Poe({aleatorio(100, 1180), aleatorio(100, 700)},
                      k % 3 == 0 ? LixoTipo::ORGANICO : LixoTipo::VIDRO,
                      {aleatorio(-300, 300), aleatorio(-300, 300)});
            Habilidade h = Exata();
            if (descuidado) h.chanceConfundeOrganico = 1;
            Jogador j(h, semente);
            m.Joga(j, 150);
            if (descuidado)
                explosoesDescuidado += m.explosoes;
            else
                EXPECT_EQ(m.explosoes, 0) << "seed " << semente;
        }
    }
    EXPECT_GT(explosoesDescuidado, 10);
}

TEST(Jogador, NaoDeixaUmOrganicoQueVemNaDirecaoDeleTocarODedo) {
    // The stroke runs from one recyclable to another far off; once the first is locked, an
    // organic item comes flying straight at the finger, faster than the finger moves.
    MundoFalso m;
    m.Poe({200, 400}, LixoTipo::PLASTICO);
    m.Poe({1200, 400}, LixoTipo::PLASTICO);
    Jogador j(Exata(), 1);
    for (int q = 0; q < 100 && m.travados.empty(); ++q) m.Joga(j, 1);
    ASSERT_TRUE(m.apertado);
    m.Poe(m.dedo + Vec2{250, 0}, LixoTipo::ORGANICO, {-2500, 0});
    m.Joga(j, 30);
    EXPECT_EQ(m.explosoes, 0);
}

struct Coleta : ::testing::Test {
    MundoFalso m;
    uint64_t vidro = 0, plastico = 0;
    void SetUp() override {
        m.visao.fase = FaseVista::COLETA;
        m.PoeCestos(LixoTipo::PLASTICO, LixoTipo::VIDRO);
        vidro = m.Poe({500, 300}, LixoTipo::VIDRO, {}, true);
        plastico = m.Poe({760, 250}, LixoTipo::PLASTICO, {}, true);
    }
};

TEST_F(Coleta, LevaCadaItemAoCestoDoSeuTipo) {
    Jogador j(Exata(), 1);
    m.Joga(j, 300);
    ASSERT_EQ(m.entregas.size(), 2u);
    for (const Entrega& e : m.entregas) EXPECT_EQ(e.tipoItem, e.tipoCesto);
    EXPECT_EQ(m.apertos, 2) << "each press took hold of its item";
}

TEST_F(Coleta, ComDescuidoLevaAoCestoErrado) {
    Habilidade h = Exata();
    h.chanceCestoErrado = 1;
    Jogador j(h, 1);
    m.Joga(j, 300);
    ASSERT_EQ(m.entregas.size(), 2u);
    for (const Entrega& e : m.entregas) EXPECT_NE(e.tipoItem, e.tipoCesto);
}

TEST_F(Coleta, EsperaACameraParar) {
    m.visao.cameraParada = false;
    Jogador j(Exata(), 1);
    m.Joga(j, 100);
    EXPECT_EQ(m.apertos, 0) << "no drag while the view glides";
    m.visao.cameraParada = true;
    m.Joga(j, 300);
    EXPECT_EQ(m.entregas.size(), 2u);
}

TEST_F(Coleta, MaisUrgentePrimeiroQuandoAHabilidadeOlhaOsRelogios) {
    m.Acha(plastico)->tempoRestante = 2;
    Habilidade h = Exata();
    h.escolheMaisUrgente = true;
    Jogador j(h, 1);
    m.Joga(j, 300);
    ASSERT_EQ(m.entregas.size(), 2u);
    EXPECT_EQ(m.entregas[0].item, plastico);
}

TEST_F(Coleta, TentaDeNovoUmItemQueNaoVeioEDesisteDepoisDeTresVezes) {
    m.presos = {vidro};
    Jogador j(Exata(), 1);
    m.Joga(j, 600);
    ASSERT_EQ(m.entregas.size(), 1u);
    EXPECT_EQ(m.entregas[0].item, plastico);
    int noVidro = 0;
    for (Vec2 p : m.ondeApertou)
        if (MundoFalso::Dentro(p, {500, 300}, MEIA_CAIXA)) ++noVidro;
    EXPECT_EQ(noVidro, 3);
    EXPECT_FALSE(m.apertado);
}

TEST(Jogador, MesmaSementeMesmosGestos) {
    auto joga = [](uint64_t semente) {
        MundoFalso m;
        for (int k = 0; k < 5; ++k)
            m.Poe({200.f + 200 * k, 300.f + 40 * (k % 2)},
                  k == 2 ? LixoTipo::ORGANICO : LixoTipo::PAPEL, {30.f * k, -20});
        Jogador j(HabilidadeCrianca(), semente);
        m.Joga(j, 200);
        std::vector<std::pair<int, Vec2>> gestos;
        for (auto& e : m.todos) gestos.emplace_back(static_cast<int>(e.tipo), e.posicao);
        return gestos;
    };
    EXPECT_EQ(joga(7), joga(7));
    EXPECT_NE(joga(7), joga(8)) << "the seed sets where the wobbly finger lands";
}

}  // namespace
}  // namespace bot_test
