#include "stage/Rabiscos.h"

#include <gtest/gtest.h>

#include <map>

#include "TrailFixture.h"
#include "foundation/Database.h"
#include "platform/core/Log.h"

namespace stage_test {
namespace {

using Nome = PersonagensNome;

/// The seven scribbles under one Rabiscos, as the match scene holds them.
struct RabiscosTest : TrailTest {
    std::map<Nome, TrailMouse*> rabiscos;
    Rabiscos* controle = nullptr;

    void TearDown() override {
        Database::SetConsultaLoja({});
        TrailTest::TearDown();
    }
    Rabiscos& Monta(float hideDelay = 0) {
        for (Nome n : {Nome::RUIVALDO, Nome::RUTERO, Nome::BIBO, Nome::NORVINA, Nome::BELOTA,
                       Nome::TAVICO, Nome::QUINZO})
            rabiscos[n] = &Rabisco(ToString(n));
        auto& obj = engine.Create("Rabiscos");
        controle = &obj.Add<Rabiscos>([&](Rabiscos& r) {
            r.hideDelay = hideDelay;
            r.ruivaldo = &rabiscos[Nome::RUIVALDO]->Obj();
            r.rutero = &rabiscos[Nome::RUTERO]->Obj();
            r.bibo = &rabiscos[Nome::BIBO]->Obj();
            r.norvina = &rabiscos[Nome::NORVINA]->Obj();
            r.belota = &rabiscos[Nome::BELOTA]->Obj();
            r.tavico = &rabiscos[Nome::TAVICO]->Obj();
            r.quinzo = &rabiscos[Nome::QUINZO]->Obj();
        });
        Frame();
        return *controle;
    }
    TrailMouse& Atual() { return *controle->currentEnabled->Get<TrailMouse>(); }
    /// Runs frames until the controller rests in a state without a wait (at most 2 s).
    void AteAcabarAEspera() {
        for (int i = 0; i < 100 && controle->inDelay; ++i) Frame();
    }
    void Esconde() {
        controle->Hide();
        AteAcabarAEspera();
        ASSERT_FALSE(controle->showing);
    }
};

TEST_F(RabiscosTest, AtivaSoORabiscoEscolhidoNaLoja) {
    const std::pair<ItemTipo, Nome> casos[] = {
        {ItemTipo::NORVINA, Nome::NORVINA}, {ItemTipo::BELOTA, Nome::BELOTA},
        {ItemTipo::TAVICO, Nome::TAVICO},   {ItemTipo::RUIVALDO, Nome::RUIVALDO},
        {ItemTipo::BIBO, Nome::BIBO},       {ItemTipo::RUTERO, Nome::RUTERO},
        {ItemTipo::QUINZO, Nome::QUINZO},
    };
    for (auto [item, nome] : casos) {
        SCOPED_TRACE(ToString(item));
        Database::SetConsultaLoja({nullptr, [item = item] { return item; }});
        engine.LoadSceneNow("vazia");
        rabiscos.clear();
        Monta();
        for (auto& [n, m] : rabiscos) EXPECT_EQ(m->Obj().ActiveSelf(), n == nome) << ToString(n);
        EXPECT_EQ(controle->currentEnabled, &rabiscos[nome]->Obj());
    }
}

TEST_F(RabiscosTest, SemEscolhaNaLojaORabiscoEOQuinzo) {
    Monta();
    EXPECT_EQ(controle->currentEnabled, &rabiscos[Nome::QUINZO]->Obj());
}

TEST_F(RabiscosTest, PoderEscolhidoComoRabiscoEErroQueDizOQueEscolher) {
    Database::SetConsultaLoja({nullptr, [] { return ItemTipo::CONGELANTE; }});
    Log::Capture log;
    Monta();
    EXPECT_TRUE(log.Contains("CONGELANTE"));
    EXPECT_EQ(controle->currentEnabled, nullptr);
    for (auto& [n, m] : rabiscos) EXPECT_FALSE(m->Obj().ActiveSelf());
}

TEST_F(RabiscosTest, EnableTrocaORabiscoAtivo) {
    Monta();
    controle->Enable(Nome::BIBO);
    EXPECT_FALSE(rabiscos[Nome::QUINZO]->Obj().ActiveSelf());
    EXPECT_TRUE(rabiscos[Nome::BIBO]->Obj().ActiveSelf());
    EXPECT_THROW(controle->Enable(static_cast<Nome>(7)), std::out_of_range);
    EXPECT_TRUE(rabiscos[Nome::BIBO]->Obj().ActiveSelf());
}

TEST_F(RabiscosTest, ComHideDelayZeroEscondeNoProximoQuadro) {
    Monta(0);
    controle->Hide();
    EXPECT_TRUE(Atual().Enabled());
    EXPECT_TRUE(controle->inDelay);
    Frame();
    EXPECT_FALSE(Atual().Enabled());
    EXPECT_FALSE(controle->showing);
    EXPECT_FALSE(controle->inDelay);
}

TEST_F(RabiscosTest, HideDuranteUmShowPendenteEDescartado) {
    Monta(0);
    Esconde();
    controle->Show(true);
    controle->Hide();
    Frames(15);
    EXPECT_TRUE(controle->showing);
    EXPECT_FALSE(controle->inDelay);
    EXPECT_TRUE(Atual().Enabled());
}

TEST_F(RabiscosTest, ShowDuranteUmHidePendenteEDescartado) {
    Monta(0.5f);
    controle->Hide();
    Frames(5);
    controle->Show(false);
    Frames(30);
    EXPECT_FALSE(controle->showing);
    EXPECT_FALSE(Atual().Enabled());
}

TEST_F(RabiscosTest, ShowComEsperaACadaPassoComecaUmaSoEspera) {
    Monta(0);
    Esconde();
    // The driver asks on every step of the pause before a wave; only the first counts.
    int quadros = 0;
    while (!controle->showing && quadros < 50) {
        controle->Show(true);
        Frame();
        ++quadros;
        if (quadros * 0.02 < 0.19) {
            EXPECT_FALSE(Atual().Enabled()) << quadros;
        }
    }
    EXPECT_TRUE(Atual().Enabled());
    EXPECT_NEAR(quadros * 0.02, 0.2, 0.021);
    // Hidden again right away: a second wait started by the later calls would turn it on.
    Esconde();
    Frames(30);
    EXPECT_FALSE(controle->showing);
    EXPECT_FALSE(Atual().Enabled());
}

TEST_F(RabiscosTest, ShowSemEsperaMostraNoProximoQuadro) {
    Monta(0);
    Esconde();
    controle->Show(false);
    EXPECT_FALSE(Atual().Enabled());
    Frame();
    EXPECT_TRUE(Atual().Enabled());
    EXPECT_TRUE(controle->showing);
}

TEST_F(RabiscosTest, RabiscoSemTrailMouseNaoPodeSerEscondido) {
    Monta(0);
    engine.Destroy(Atual());
    Frame();
    Log::Capture log;
    controle->Hide();
    Frame();
    EXPECT_TRUE(log.Contains("TrailMouse"));
}

}  // namespace
}  // namespace stage_test
