#include "match/Lixo.h"

#include <gtest/gtest.h>

#include "PartidaFixture.h"
#include "match/Relogio.h"
#include "platform/render/SpriteDisplay.h"
#include "platform/render/WorldText.h"

namespace partida_test {
namespace {

using LixoNaPartida = Partida;

// Launches a wave of `n` and holds its items at the given points.
std::vector<Lixo*> Onda(Partida& p, std::vector<Vec2> pontos) {
    EXPECT_TRUE(p.EsperaItens(pontos.size()));
    auto itens = p.Itens();
    for (size_t i = 0; i < pontos.size(); ++i) p.Coloca(itens[i], pontos[i]);
    return itens;
}

TEST(Lixo, NomesPropriosDosTipos) {
    const std::pair<LixoTipo, const char*> casos[] = {
        {LixoTipo::PLASTICO, "PLÁSTICO"}, {LixoTipo::PAPEL, "PAPEL"},
        {LixoTipo::METAL, "METAL"},       {LixoTipo::VIDRO, "VIDRO"},
        {LixoTipo::ORGANICO, "ORGÂNICO"},
    };
    for (auto [tipo, nome] : casos) EXPECT_EQ(Lixo::GetStringNomeProprio(tipo), nome);
}

TEST_F(LixoNaPartida, ComboDeDoisDaTempoExtraAosDoisEPontuaNoFimDoTraco) {
    MontaEComeca();
    auto itens = Onda(*this, {{-3, 1}, {3, 1}});
    Aperta({-7, 1});  // empty screen: the driver's box takes the press
    Move({7, 1});
    EXPECT_TRUE(itens[0]->lixoTravado && itens[1]->lixoTravado);
    // The phase turned to collecting with the second lock: one frame of the clocks has run.
    EXPECT_NEAR(itens[0]->lifeTime, 7 * (1 + 2 * 10 / 100.f), 0.021f);
    EXPECT_FLOAT_EQ(itens[1]->lifeTime, itens[0]->lifeTime);
    EXPECT_EQ(Linhas("LifeTime: 8.4"), 1);
    EXPECT_TRUE(gm->IsMecanicaColeta()) << "all locked and nothing left to launch";
    auto* contador = engine.Find("NumeroCombo");
    ASSERT_NE(contador, nullptr);
    EXPECT_EQ(contador->GetInChildren<platform::WorldText>(true)->text, "x 2");
    EXPECT_EQ(gm->GetPontos(), 2);

    Solta({7, 1});
    EXPECT_EQ(gm->GetPontos(), 2 + 2 * 2);
    EXPECT_FALSE(Lixo::lastInCombo);
    EXPECT_FLOAT_EQ(Lixo::maxLifeTime, 0);
}

TEST_F(LixoNaPartida, UmSoTravamentoPontuaApenasOLancamento) {
    MontaEComeca();
    auto itens = Onda(*this, {{-3, 1}, {3, -2}});
    Aperta({-5, 1});
    Move({-1, 1});
    Solta({-1, 1});
    EXPECT_TRUE(itens[0]->lixoTravado);
    EXPECT_FALSE(itens[1]->lixoTravado);
    EXPECT_EQ(gm->GetPontos(), 1);
    EXPECT_TRUE(itens[0]->comboList->empty());
    EXPECT_EQ(Linhas("LifeTime: "), 0);
    EXPECT_TRUE(gm->IsMecanicaLancamento());
}

TEST_F(LixoNaPartida, ABolhaSalvaDoPrimeiroToqueEOSegundoExplode) {
    poderes = {ItemTipo::BOLHA};
    ajusta = [](GameManager& g) {
        g.probabilidadeOrganicoN1 = 100;
        g.lixosPorDisparoN1 = 1;
    };
    MontaEComeca();
    auto itens = Onda(*this, {{0, 0}});
    const platform::Ref<Lixo> organico(itens[0]);
    ASSERT_TRUE(organico->bolhaProtetora);
    Aperta({0, 0});
    Solta({0, 0});
    EXPECT_EQ(Linhas("Orgânico! Proteção usada!"), 1);
    EXPECT_TRUE(organico);
    EXPECT_FALSE(organico->bolhaProtetora);
    EXPECT_FALSE(Lixo::travouLixoOrganico);

    Aperta({0, 0});
    Solta({0, 0});
    EXPECT_EQ(Linhas("Opss... orgânico!"), 1);
    EXPECT_FALSE(organico);
    EXPECT_TRUE(Lixo::travouLixoOrganico);
}

TEST_F(LixoNaPartida, ArrastarAteOCestoCertoEntrega) {
    ajusta = [](GameManager& g) { g.lixosPorDisparoN1 = 1; };
    MontaEComeca();
    auto itens = Onda(*this, {{0, 1}});
    itens[0]->SetTipo(LixoTipo::VIDRO, 0);  // the right basket's kind at this place
    const platform::Ref<Lixo> lixo(itens[0]);
    Aperta({0, 1});
    Solta({0, 1});
    ASSERT_TRUE(gm->IsMecanicaColeta());

    Aperta({0.3f, 1.2f});  // grip off-centre: the item keeps that grip while dragged
    Move({3, -1});
    Move({5.9f, -3.3f});
    Passo();  // the next physics step sees the overlap
    EXPECT_NEAR(Onde(lixo.Get()).x, 5.6f, 1e-3);
    EXPECT_NEAR(Onde(lixo.Get()).y, -3.5f, 1e-3);
    EXPECT_EQ(lixo->cestoDeColeta, pecas.cestoDireito);
    Solta({5.9f, -3.3f});
    EXPECT_FALSE(lixo);
    EXPECT_EQ(gm->GetPontos(), 1 + 5);
}

TEST_F(LixoNaPartida, ToqueQueComecouNoLancamentoNuncaEntrega) {
    ajusta = [](GameManager& g) { g.lixosPorDisparoN1 = 1; };
    MontaEComeca();
    auto itens = Onda(*this, {{0, 1}});
    itens[0]->SetTipo(LixoTipo::VIDRO, 0);
    const platform::Ref<Lixo> lixo(itens[0]);
    Aperta({0, 1});  // locks the last item: the phase turns to collecting under the finger
    ASSERT_TRUE(gm->IsMecanicaColeta());
    Move({5.9f, -3.5f});
    EXPECT_NEAR(Onde(lixo.Get()).x, 0, 1e-3) << "a press from the launching phase drags nothing";
    lixo->Obj().SetPosition({5.9f, -3.5f, 0});
    Passo();
    EXPECT_EQ(lixo->cestoDeColeta, pecas.cestoDireito);
    Solta({5.9f, -3.5f});
    EXPECT_TRUE(lixo);
    EXPECT_EQ(gm->GetPontos(), 1);
}

TEST_F(LixoNaPartida, SairDaAreaDoCestoDeixaDeContarOCesto) {
    ajusta = [](GameManager& g) { g.lixosPorDisparoN1 = 1; };
    MontaEComeca();
    auto itens = Onda(*this, {{0, 1}});
    itens[0]->SetTipo(LixoTipo::VIDRO, 0);
    const platform::Ref<Lixo> lixo(itens[0]);
    Aperta({0, 1});
    Solta({0, 1});
    Aperta({0, 1});
    Move({5.9f, -3.5f});
    Passo();
    ASSERT_EQ(lixo->cestoDeColeta, pecas.cestoDireito);
    Move({1, 0});
    Passo();
    EXPECT_FALSE(lixo->cestoDeColeta);
    Solta({1, 0});
    EXPECT_TRUE(lixo);
    EXPECT_EQ(gm->GetPontos(), 1);
    EXPECT_EQ(Linhas("Saiu do Collider do CestoDeColeta sem entrar"), 0);
}

TEST_F(LixoNaPartida, ItemCujoTempoAcabaSomeSemCustar) {
    ajusta = [](GameManager& g) { g.lixosPorDisparoN1 = 1; };
    MontaEComeca();
    auto itens = Onda(*this, {{0, 1}});
    const platform::Ref<Lixo> lixo(itens[0]);
    Aperta({0, 1});
    Solta({0, 1});
    ASSERT_TRUE(gm->IsMecanicaColeta());
    Segundos(0.1f);
    ASSERT_TRUE(lixo->relogio);
    EXPECT_TRUE(lixo->relogio->Obj().ActiveSelf()) << "the clock shows while collecting";
    const float tempo = gm->tempoDeJogo;
    Segundos(7.1f);
    EXPECT_FALSE(lixo);
    EXPECT_EQ(Linhas("Tempo acabou!"), 1);
    EXPECT_EQ(gm->GetPontos(), 1);
    EXPECT_NEAR(gm->tempoDeJogo, tempo - 7.1f, 0.05f);
}

TEST_F(LixoNaPartida, ACopiaDoPoderDobroFicaDoisPassosMaisPertoDoCentro) {
    Monta();
    for (float x : {0.f, 3.f, -3.f}) {
        SCOPED_TRACE(x);
        auto& obj = engine.Instantiate(gm->lixoModelo, {x, 2, 0});
        auto& lixo = obj.GetOrThrow<Lixo>();
        lixo.SetTipo(LixoTipo::PLASTICO, 1);
        lixo.lifeTime = 6.5f;
        auto& copia = lixo.Clone();
        const float esperado = x == 0 ? 0 : x - 2 * (x > 0 ? 1 : -1);
        EXPECT_FLOAT_EQ(copia.Obj().Position().x, esperado);
        EXPECT_FLOAT_EQ(copia.Obj().Position().y, 2);
        EXPECT_EQ(copia.GetTipo(), LixoTipo::PLASTICO);
        EXPECT_EQ(copia.Obj().GetOrThrow<platform::SpriteDisplay>().sprite,
                  obj.GetOrThrow<platform::SpriteDisplay>().sprite);
        EXPECT_FLOAT_EQ(copia.lifeTime, 6.5f);
        EXPECT_NE(copia.comboList, lixo.comboList);
    }
}

TEST_F(LixoNaPartida, ACopiaDeUmOrganicoComBolhaTemABolhaDela) {
    poderes = {ItemTipo::BOLHA};
    Monta();
    auto& obj = engine.Instantiate(gm->lixoModelo, {3, 0, 0});
    auto& lixo = obj.GetOrThrow<Lixo>();
    lixo.SetTipo(LixoTipo::ORGANICO, 0);
    auto& copia = lixo.Clone();
    ASSERT_TRUE(copia.bolhaProtetora);
    EXPECT_NE(copia.bolhaProtetora.Get(), lixo.bolhaProtetora.Get());
    EXPECT_EQ(copia.bolhaProtetora->Parent(), &copia.Obj());
}

}  // namespace
}  // namespace partida_test
