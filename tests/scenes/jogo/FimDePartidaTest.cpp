// The end of a match in the real "Jogo" scene, seen from the results panel.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "match/MensagemEducacional.h"
#include "match/Pontuacao.h"
#include "platform/audio/SoundPlayer.h"
#include "platform/render/UiText.h"
#include "CenaJogoFixture.h"

namespace cena_test {
namespace {

struct FimDePartida : CenaJogo {
    Pontuacao* painel = nullptr;
    /// Opens the match and makes it end on the first physics step with these figures.
    void Termina(int pontos, int porMoeda, int premioMissao) {
        runtime.reset();  // one match after another, as scene loads would
        Lixo::ReiniciaEstadoCompartilhado();
        Abre();
        painel = gm->pontuacao->Get<Pontuacao>();
        ASSERT_NE(painel, nullptr);
        gm->tempoDeJogo = 0.01f;
        gm->pontos = pontos;
        gm->pontosParaUmaMoeda = porMoeda;
        gm->moedasPorMissao = premioMissao;
        gm->StartGame();
        Passo();
    }
};

TEST_F(FimDePartida, VinteECincoPontosEPremioDeVinteContamAte22Moedas) {
    Termina(25, 10, 20);
    ASSERT_TRUE(painel->Obj().ActiveInHierarchy());
    EXPECT_EQ(painel->txtRecord->text, "Novo Recorde");
    EXPECT_FALSE(painel->txtPreviousRecord->Obj().ActiveSelf());
    EXPECT_EQ(painel->txtEducacional->text, MensagemEducacional::mensagens()[0]);

    std::vector<std::string> moedas;
    for (int i = 0; i < 350; ++i) {
        Passo();
        const std::string& t = painel->txtMoedas->text;
        if (!t.empty() && (moedas.empty() || moedas.back() != t)) moedas.push_back(t);
    }
    ASSERT_GE(moedas.size(), 3u);
    EXPECT_EQ(moedas.front(), " + 0");
    EXPECT_EQ(moedas.back(), " + 22");
    for (size_t i = 1; i < moedas.size(); ++i) {
        ASSERT_EQ(moedas[i].rfind(" + ", 0), 0u) << moedas[i];
        EXPECT_LT(std::stoi(moedas[i - 1].substr(3)), std::stoi(moedas[i].substr(3)));
    }
    EXPECT_EQ(painel->txtPontuacaoJogo->text, "25");
    EXPECT_EQ(painel->txtTotalMoedas->text, "22");
    EXPECT_EQ(Database::GetMoedas(), 22);
    EXPECT_EQ(Database::GetBestScore(lugar), 25);
    EXPECT_EQ(Database::GetIndiceMensagem(), 1);
    EXPECT_EQ(Linhas("Você fez 25 pontos nessa partida!"), 1);
    EXPECT_EQ(Linhas("Você ganhou 22 moedas nessa partida! Total: 22 moedas"), 1);
}

TEST_F(FimDePartida, OsPassosDoPainelChegamUmAUmComOTique) {
    Termina(40, 10, 0);
    auto* tique = painel->Obj().Get<platform::SoundPlayer>();
    ASSERT_NE(tique, nullptr);
    struct Marco {
        double segundos;
        bool tocando;
        const char *pontos, *moedas, *total;
    };
    // Step 1 at the end itself, silent; steps 2, 3 and 4 each 1.5 s later with a tick, each
    // counter running for 1 s.
    const Marco marcos[] = {
        {1.4, false, "", "", ""},        {1.56, true, nullptr, "", ""},
        {2.7, false, "40", "", ""},      {3.06, true, "40", nullptr, ""},
        {4.2, false, "40", " + 4", ""},  {4.56, true, "40", " + 4", nullptr},
        {5.7, false, "40", " + 4", "4"},
    };
    double agora = 0;
    for (const Marco& m : marcos) {
        Segundos(m.segundos - agora);
        agora = m.segundos;
        EXPECT_EQ(tique->IsPlaying(), m.tocando) << m.segundos;
        // nullptr: that counter is just starting; any value on its way will do.
        if (m.pontos) {
            EXPECT_EQ(painel->txtPontuacaoJogo->text, m.pontos) << m.segundos;
        }
        if (m.moedas) {
            EXPECT_EQ(painel->txtMoedas->text, m.moedas) << m.segundos;
        }
        if (m.total) {
            EXPECT_EQ(painel->txtTotalMoedas->text, m.total) << m.segundos;
        }
    }
}

TEST_F(FimDePartida, A44aPartidaDesdeAInstalacaoVoltaAPrimeiraMensagem) {
    const auto& lista = MensagemEducacional::mensagens();
    for (int partida = 0; partida < 44; ++partida) {
        Termina(0, 10, 0);
        ASSERT_EQ(painel->txtEducacional->text, lista[partida % 43]) << "match " << partida + 1;
    }
    EXPECT_EQ(Database::GetIndiceMensagem(), 1);
}

}  // namespace
}  // namespace cena_test
