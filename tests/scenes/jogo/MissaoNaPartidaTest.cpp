// A running mission of each kind through the recorded match at LAGO (two locks, a combo of 2, a
// right delivery, an item left to expire) and the end of that match: the event
// of its kind completes it, the notice says so, the prize is paid once, with the match coins.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <optional>

#include "CenaJogoFixture.h"
#include "match/Pontuacao.h"
#include "missions/ControleMissoes.h"
#include "missions/MissaoGuardada.h"
#include "platform/app/InputScript.h"
#include "platform/clock/DeviceClock.h"
#include "platform/render/UiText.h"

using namespace std::chrono_literals;

namespace cena_test {
namespace {

struct MissaoNaPartida : CenaJogo {
    using TIPO = ControleMissoes::TIPO_MISSAO;

    void SetUp() override {
        CenaJogo::SetUp();
        ControleMissoes::ReiniciaEstado();
    }
    void TearDown() override {
        CenaJogo::TearDown();
        ControleMissoes::ReiniciaEstado();
    }

    void GuardaEmAndamento(ControleMissoes::Missao m) {
        m.ativo = 1;
        store->SetString("Missao", EscreveMissaoGuardada(m));
        Database::SeTimeStamp("cronometro_missao", platform::DeviceClock::Current().Now() + 1h);
    }

    /// The recorded match, then its end.
    void JogaETermina() {
        auto gravado = platform::InputScript::Load(
            (std::filesystem::path(__FILE__).parent_path() / "partida_lago.roteiro").string());
        auto& input = runtime->Input();
        for (int i = 0; i < 6000 && !gravado.Finished(); ++i) {
            for (const auto& e : gravado.TakeDue(platform::Time::RealtimeSinceStartup())) {
                if (e.kind == platform::ScriptEvent::Kind::Move)
                    input.MouseMoved({e.x, e.y});
                else if (e.kind != platform::ScriptEvent::Kind::Back)
                    input.MouseButton(0, e.kind == platform::ScriptEvent::Kind::Down, {e.x, e.y});
            }
            Passo();
        }
        Segundos(9);
        gm->tempoDeJogo = 0.01f;
        Segundos(6);  // the four steps of the results
    }
    std::string Aviso() {
        // The match writes the notice's text only when a mission is completed.
        auto* texto = gm->notificacoes->GetInChildren<platform::UiText>(true);
        return texto ? texto->text : "";
    }
};

TEST_F(MissaoNaPartida, OEventoDoTipoDaMissaoAConcluiEOPremioVemComAsMoedasDaPartida) {
    struct Caso {
        ControleMissoes::Missao missao;
        std::optional<bool> conclui;  // none: the kind of the piece delivered decides
    };
    using M = ControleMissoes::Missao;
    const Caso casos[] = {
        {M(2, "Faça acima de 10 pontos", 10, 2, " "), true},
        {M(3, "Colete 1 objeto de plástico", 1, 20, "plastico"), std::nullopt},
        {M(3, "Colete 1 objeto de vidro", 1, 20, "vidro"), std::nullopt},
        {M(5, "Faça 1 combo de objetos", 1, 6, " "), true},
        {M(6, "Faça 2 combos de objetos em uma única jogada", 2, 4, " "), false},
        {M(6, "Faça 1 combo de objetos em uma única jogada", 1, 4, " "), true},
        {M(1, "Complete 1 jogo", 1, 10, " "), true},
        {M(4, "Complete 1 jogo sem coletar lixo proibido", 1, 10, " "), true},
    };
    int coletasConcluidas = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.missao.textoMissao);
        store->Replace({});
        ControleMissoes::ReiniciaEstado();
        log.Clear();
        GuardaEmAndamento(c.missao);
        runtime.reset();
        Lixo::ReiniciaEstadoCompartilhado();
        Abre();
        JogaETermina();

        const bool concluiu = ControleMissoes::MissaoAtual().IsConcluido();
        if (c.conclui)
            EXPECT_EQ(concluiu, *c.conclui);
        else
            coletasConcluidas += concluiu;
        const int premio = concluiu ? c.missao.premio : 0;
        EXPECT_EQ(gm->moedasPorMissao, premio);
        EXPECT_EQ(Aviso(),
                  concluiu ? "Missão Concluída.\n Você ganhou " + std::to_string(premio) + " moedas"
                           : "");
        const int daPartida = gm->pontos / gm->pontosParaUmaMoeda;
        EXPECT_EQ(Database::GetMoedas(), daPartida + premio);
        EXPECT_EQ(gm->pontuacao->Get<Pontuacao>()->txtMoedas->text,
                  " + " + std::to_string(daPartida + premio));
        EXPECT_EQ(LeMissaoGuardada(store->GetString("Missao")).missao->concluido, concluiu);
    }
    EXPECT_EQ(coletasConcluidas, 1) << "one piece, of one of the two kinds, is delivered";
}

TEST_F(MissaoNaPartida, MissaoQueEsperaNaoContaNadaNaPartida) {
    store->SetString("Missao",
                     EscreveMissaoGuardada(ControleMissoes::BuscaNovaMissao(1)));  // 50 pontos
    Abre();
    JogaETermina();
    EXPECT_EQ(ControleMissoes::MissaoAtual().pontuacao, 0);
    EXPECT_EQ(gm->moedasPorMissao, 0);
    EXPECT_EQ(Aviso(), "");
    EXPECT_EQ(Database::GetMoedas(), gm->pontos / gm->pontosParaUmaMoeda);
}

}  // namespace
}  // namespace cena_test
