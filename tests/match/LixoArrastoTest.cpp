// Strokes and drags as a finger makes them, end to end through the input: combos of more than
// two, a combo cut by organic waste, a wrong basket reached by dragging, a drag that meets both
// baskets, and a drag still held when the match ends.
#include <gtest/gtest.h>

#include "PartidaFixture.h"
#include "match/Lixo.h"
#include "platform/render/WorldText.h"

namespace partida_test {
namespace {

using Arrasto = Partida;

std::vector<Lixo*> Onda(Partida& p, std::vector<Vec2> pontos) {
    EXPECT_TRUE(p.EsperaItens(pontos.size()));
    auto itens = p.Itens();
    for (size_t i = 0; i < pontos.size(); ++i) p.Coloca(itens[i], pontos[i]);
    return itens;
}

// Locks the wave's only item with a tap, so the match turns to collecting.
platform::Ref<Lixo> UmItemParaColetar(Partida& p, LixoTipo tipo) {
    auto itens = Onda(p, {{0, 1}});
    itens[0]->SetTipo(tipo, 0);
    p.Aperta({0, 1});
    p.Solta({0, 1});
    EXPECT_TRUE(p.gm->IsMecanicaColeta());
    return itens[0];
}

TEST_F(Arrasto, ComboDeTresContaTresEDaOTempoExtraDeTres) {
    ajusta = [](GameManager& g) {
        g.lixosPorDisparoN1 = 3;
        g.probabilidadeOrganicoN1 = 0;
    };
    MontaEComeca();
    auto itens = Onda(*this, {{-4, 1}, {0, 1}, {4, 1}});
    Aperta({-7, 1});
    Move({7, 1});
    for (auto* l : itens) EXPECT_TRUE(l->lixoTravado);
    std::string contador;  // each lock of a combo shows a counter; the newest is on top
    for (auto* o : engine.AllObjects())
        if (o->Name() == "NumeroCombo")
            contador = o->GetInChildren<platform::WorldText>(true)->text;
    EXPECT_EQ(contador, "x 3");
    EXPECT_EQ(Linhas("LifeTime: 9.1"), 1) << "7 s and 10 % more for each of the three";
    Solta({7, 1});
    EXPECT_EQ(gm->GetPontos(), 3 + 3 * 2) << "three locks, then two points each for the combo";
}

TEST_F(Arrasto, OrganicoNoMeioDoTracoAcabaComOComboSemPontosDeCombo) {
    ajusta = [](GameManager& g) {
        g.lixosPorDisparoN1 = 3;
        g.probabilidadeOrganicoN1 = 0;
    };
    MontaEComeca();
    auto itens = Onda(*this, {{-4, 1}, {0, 1}, {4, 1}});
    itens[2]->SetTipo(LixoTipo::ORGANICO, 0);
    const std::vector<platform::Ref<Lixo>> onda(itens.begin(), itens.end());
    Aperta({-7, 1});
    Move({-4, 1});
    Move({0, 1});
    ASSERT_EQ(gm->GetPontos(), 2);
    Move({4, 1});  // the organic one: the whole wave is lost under the finger
    EXPECT_EQ(Linhas("Opss... orgânico!"), 1);
    for (const auto& l : onda) EXPECT_FALSE(l) << "the wave is wiped out";
    Move({7, 1});
    Solta({7, 1});
    EXPECT_EQ(gm->GetPontos(), 2) << "the locks count; a combo of destroyed items does not";
    EXPECT_FALSE(Lixo::lastInCombo);
}

TEST_F(Arrasto, ArrastarAoCestoErradoTiraTempoEEmpurraOItem) {
    ajusta = [](GameManager& g) { g.lixosPorDisparoN1 = 1; };
    MontaEComeca();
    const platform::Ref<Lixo> lixo = UmItemParaColetar(*this, LixoTipo::PLASTICO);
    Aperta({0, 1});
    Move({3, -1});
    Move({5.9f, -3.3f});  // the right basket takes glass, not plastic
    Passo();
    ASSERT_EQ(lixo->cestoDeColeta, pecas.cestoDireito);
    const float tempo = gm->tempoDeJogo;
    Solta({5.9f, -3.3f});
    EXPECT_TRUE(lixo) << "a wrong basket throws the item away, it is not taken";
    EXPECT_EQ(gm->GetPontos(), 1);
    EXPECT_NEAR(gm->tempoDeJogo, tempo - 3, 0.05f) << "3 s lost, and the release's own frame";
    EXPECT_EQ(Linhas("Errou! Perdeu 3 segundos"), 1);
}

TEST_F(Arrasto, UmArrastoQueEncontraOsDoisCestosFicaComOPrimeiro) {
    ajusta = [](GameManager& g) { g.lixosPorDisparoN1 = 1; };
    MontaEComeca();
    const platform::Ref<Lixo> lixo = UmItemParaColetar(*this, LixoTipo::PLASTICO);
    // The right basket moved beside the left one, so one item can touch both at once.
    const platform::Vec3 esquerdo = pecas.cestoEsquerdo->Position();
    pecas.cestoDireito->SetPosition(esquerdo + platform::Vec3{1.6f, 0, 0});
    Passo();
    Aperta({0, 1});
    Move(esquerdo.XY() + Vec2{-0.6f, 0.2f});  // into the left basket first
    Passo();
    ASSERT_EQ(lixo->cestoDeColeta, pecas.cestoEsquerdo);
    Move(esquerdo.XY() + Vec2{0.8f, 0.2f});  // now over both
    Passo();
    EXPECT_EQ(lixo->cestoDeColeta, pecas.cestoEsquerdo) << "the first basket sticks";
    Solta(esquerdo.XY() + Vec2{0.8f, 0.2f});
    EXPECT_FALSE(lixo) << "plastic in the plastic basket";
    EXPECT_EQ(gm->GetPontos(), 1 + 5);
}

TEST_F(Arrasto, UmArrastoAindaPresoQuandoAPartidaAcabaNaoPontua) {
    ajusta = [](GameManager& g) { g.lixosPorDisparoN1 = 1; };
    MontaEComeca();
    const platform::Ref<Lixo> lixo = UmItemParaColetar(*this, LixoTipo::VIDRO);
    Aperta({0, 1});
    Move({5.9f, -3.3f});
    Passo();
    ASSERT_EQ(lixo->cestoDeColeta, pecas.cestoDireito);
    gm->FinalizaJogo();
    Solta({5.9f, -3.3f});
    Passo();
    EXPECT_EQ(gm->GetPontos(), 1) << "no delivery after the end";
    EXPECT_EQ(Linhas("Você fez 1 pontos nessa partida!"), 1);
}

}  // namespace
}  // namespace partida_test
