#include "roster/ConfigTurma.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/core/Log.h"
#include "roster/TurmaFixture.h"

namespace {

using E = EnumPersonagem;

struct FimDePartida : TurmaFixture {
    // Quinzo free with gifts at 10 and 40; Ruivaldo and Bibo waiting for 30 and 35 group stars.
    static std::vector<FichaPersonagem> Turma() {
        auto f = Fichas();
        for (auto& ficha : f) {
            if (ficha.quem == E::Quinzo)
                ficha.presentes = {{"quinzo_bola_item_01", 10}, {"quinzo_pipa_item_02", 40}};
            if (ficha.quem == E::Ruivaldo) ficha.pontosParaLiberar = 30;
            if (ficha.quem == E::Bibo) ficha.pontosParaLiberar = 35;
        }
        return f;
    }
};

TEST_F(FimDePartida, UmaEstrelaPorAcertoUmLiberadoEUmPresentePorPartidaGravadosNaHora) {
    ConfigTurma& c = Cria(Turma());
    ASSERT_EQ(c.GetPersonagem(), c.Quinzo());
    const int antes = store->flushes;

    TurmaNaPartida r = c.FimDePartida(45, 1200);
    EXPECT_EQ(r.quem, c.Quinzo());
    EXPECT_EQ(r.estrelasAntes, 0);
    EXPECT_EQ(r.estrelasGanhas, 45);
    EXPECT_EQ(r.liberado, c.Ruivaldo());
    ASSERT_NE(r.presente, nullptr);
    EXPECT_EQ(r.presente->NomePresente(), "quinzo_bola_item_01");
    EXPECT_FALSE(c.Bibo()->IsLiberado());
    EXPECT_GT(store->flushes, antes);
    EXPECT_EQ(store->GetInt("QuinzoPONTOS"), 45);
    EXPECT_EQ(store->GetInt("RuivaldoLIBERADO"), 1);

    // The next match brings what was due but held back: Bibo and the second gift.
    r = c.FimDePartida(0, 10);
    EXPECT_EQ(r.estrelasGanhas, 0);
    EXPECT_EQ(r.liberado, c.Bibo());
    ASSERT_NE(r.presente, nullptr);
    EXPECT_EQ(r.presente->NomePresente(), "quinzo_pipa_item_02");
    r = c.FimDePartida(0, 10);
    EXPECT_EQ(r.liberado, nullptr);
    EXPECT_EQ(r.presente, nullptr);
}

TEST_F(FimDePartida, OPlacarViraRecordeProvisorioSoQuandoSuperaRecordeEProvisorio) {
    ConfigTurma& c = Cria(Turma());
    Personagem& q = *c.Quinzo();
    q.SetRecorde(100);
    EXPECT_FALSE(c.FimDePartida(1, 90).recordeBatido);
    EXPECT_EQ(q.RecordeTemp(), 0);
    EXPECT_TRUE(c.FimDePartida(1, 150).recordeBatido);
    EXPECT_EQ(q.RecordeTemp(), 150);
    // A second match before the card was seen must beat the waiting record too.
    EXPECT_FALSE(c.FimDePartida(1, 120).recordeBatido);
    EXPECT_EQ(q.RecordeTemp(), 150);
    EXPECT_EQ(store->GetInt("QuinzoRECORDETEMP"), 150);
    EXPECT_EQ(q.Recorde(), 100);
}

TEST_F(FimDePartida, SemPersonagemEscolhidoNadaMuda) {
    ConfigTurma& c = Cria(Turma());
    c.SetPersonagem(nullptr);
    const TurmaNaPartida r = c.FimDePartida(50, 500);
    EXPECT_EQ(r.quem, nullptr);
    EXPECT_EQ(c.TotalPontosTurma(), 0);
    EXPECT_FALSE(c.Ruivaldo()->IsLiberado());
}

TEST_F(TurmaFixture, AEscolhaFicaGuardadaEUmaEscolhaInvalidaVoltaAoPadrao) {
    {
        ConfigTurma& c = Cria();
        EXPECT_EQ(c.GetPersonagem(), c.Quinzo());
        EXPECT_FALSE(store->HasKey("PersonagemSelecionado"));
        const int antes = store->flushes;
        c.SetPersonagem(E::Belota);
        EXPECT_EQ(store->GetString("PersonagemSelecionado"), "Belota");
        EXPECT_GT(store->flushes, antes);
    }
    EXPECT_EQ(Cria().GetPersonagem()->Nome(), "Belota");

    auto fichas = Fichas();
    fichas[static_cast<size_t>(E::Belota)].pontosParaLiberar = 50;
    platform::Log::Capture log;
    EXPECT_EQ(Cria(fichas).GetPersonagem()->Nome(), "Quinzo");
    EXPECT_TRUE(log.Contains("(\"Belota\") não existe ou está bloqueado"));
    store->SetString("PersonagemSelecionado", "TAVICO");
    EXPECT_EQ(Cria().GetPersonagem()->Nome(), "Quinzo");
}

TEST_F(TurmaFixture, FichasSemOsSeteUmaVezCadaSaoRecusadasComOMotivo) {
    auto falta = Fichas();
    falta.pop_back();
    auto repete = Fichas();
    repete[0].quem = E::Belota;
    auto estranho = Fichas();
    estranho.push_back({static_cast<E>(9), 0, "", "000", {}});
    const std::pair<std::vector<FichaPersonagem>, const char*> casos[] = {
        {falta, "Rutero está faltando"},
        {repete, "Belota aparece mais de uma vez"},
        {estranho, "personagem desconhecido (9)"},
    };
    for (const auto& [fichas, motivo] : casos) {
        SCOPED_TRACE(motivo);
        platform::Log::Capture log;
        Cria(fichas);  // the engine logs the error of the creation hook
        bool achou = false;
        for (const auto& linha : log.Lines())
            achou = achou || (linha.find(ConfigTurma::ERRO_FICHAS) != std::string::npos &&
                              linha.find(motivo) != std::string::npos);
        EXPECT_TRUE(achou);
    }
}

}  // namespace
