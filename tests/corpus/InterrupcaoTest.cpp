// A match interrupted as a phone interrupts it: focus lost and then the process killed, or the
// window hidden and shown again. Nothing earned may be lost, and the match never goes on alone.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>

#include "Execucao.h"
#include "foundation/ChavesPreferencia.h"

namespace fs = std::filesystem;

namespace {

struct Interrupcao : ::testing::Test {
    fs::path pasta;
    void SetUp() override {
        pasta = fs::path(::testing::TempDir()) / ("interrupcao_" + std::to_string(::getpid()));
        fs::remove_all(pasta);
        fs::create_directories(pasta / "dados");
    }
    void TearDown() override { fs::remove_all(pasta); }

    std::string Roteiro(const std::string& linhas) {
        const fs::path arquivo = pasta / "roteiro.txt";
        std::ofstream(arquivo) << linhas;
        return arquivo.string();
    }
    nlohmann::json Guardado() {
        const Execucao r = Executa({"--dump-prefs", "--data-dir", (pasta / "dados").string()});
        return nlohmann::json::parse(r.saida, nullptr, false);
    }
};

// The number that follows `antes` the first time it is written, or -1.
double NumeroApos(const std::string& erros, const std::string& antes) {
    const size_t onde = erros.find(antes);
    if (onde == std::string::npos) return -1;
    try {
        return std::stod(erros.substr(onde + antes.size()));
    } catch (const std::exception&) {
        return -1;
    }
}

// The match time left in the line that starts with `inicio`.
double Faltam(const std::string& erros, const std::string& inicio) {
    return NumeroApos(erros, inicio + " (faltam ");
}

bool Existe(const char* programa) {
    return std::system(("command -v " + std::string(programa) + " >/dev/null 2>&1").c_str()) == 0;
}

}  // namespace

// The built-in player plays a whole match; in its results the focus goes (a call comes in) and
// the phone then kills the game without a word: the coins and the record must be on the disk.
TEST_F(Interrupcao, FocoPerdidoEDepoisMortoGuardaTudoQueAPartidaDeu) {
    const Execucao r =
        ExecutaAte({"--headless", "--fixed-dt", "0.02", "--seed", "5", "--scene", "Jogo", "--place",
                    "4", "--bot", "--frames", "1000000", "--data-dir", (pasta / "dados").string(),
                    "--script", Roteiro("95 focus-lost\n")},
                   [](const std::string& erros) {
                       return erros.find("Partida pausada") != std::string::npos;
                   });
    ASSERT_TRUE(r.morto) << "the game must still run when killed; stderr:\n" << r.erros;
    const double total = NumeroApos(r.erros, "moedas nessa partida! Total: ");
    ASSERT_GE(total, 0) << "the match ended before the focus went:\n" << r.erros;
    const nlohmann::json guardado = Guardado();
    ASSERT_TRUE(guardado.is_object());
    EXPECT_EQ(guardado.value(std::string(KEY_MOEDAS), -1), int(total));
    EXPECT_GT(total, 0) << "the player earned nothing to keep";
    EXPECT_GT(guardado.value(ChaveBestScore(4), 0), 0);
}

// A real window under a virtual X server: hidden in the middle of the match and shown again,
// the match stays paused with its time where it was, until the child goes on.
TEST_F(Interrupcao, JanelaEscondidaEMostradaSeguePausadaComOTempoParado) {
    if (!Existe("Xvfb") || !Existe("xdotool"))
        GTEST_SKIP() << "needs Xvfb and xdotool (scripts/install-deps installs them)";
    const std::string tela = ":" + std::to_string(70 + ::getpid() % 200);
    const pid_t servidor = ::fork();
    if (servidor == 0) {
        ::execlp("Xvfb", "Xvfb", tela.c_str(), "-screen", "0", "1280x800x24", "-nolisten", "tcp",
                 static_cast<char*>(nullptr));
        ::_exit(127);
    }
    const fs::path soquete = "/tmp/.X11-unix/X" + tela.substr(1);
    for (int i = 0; i < 600 && !fs::exists(soquete); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    ASSERT_TRUE(fs::exists(soquete)) << "Xvfb did not start on " << tela;
    ::setenv("DISPLAY", tela.c_str(), 1);

    const std::string xdotool = "xdotool search --sync --name 'Lixo no Lugar' ";
    int passo = 0;
    const Execucao r = ExecutaAte(
        {"--renderer", "software", "--scene", "Jogo", "--place", "4", "--data-dir",
         (pasta / "dados").string(), "--script",
         Roteiro("4 down 640 400\n4.05 up 640 400\n"
                 "8.5 down 640 400\n8.55 up 640 400\n")},
        [&](const std::string& erros) {
            if (passo == 0 && erros.find("Partida valendo") != std::string::npos) {
                // A little of the match first, so the time bar has moved from full.
                std::this_thread::sleep_for(std::chrono::seconds(2));
                passo = std::system((xdotool + "windowunmap").c_str()) == 0 ? 1 : 9;
            } else if (passo == 1 && erros.find("Partida pausada") != std::string::npos) {
                // No window manager gives the focus back here: the player clicks the window.
                passo = std::system((xdotool + "windowmap --sync windowfocus --sync").c_str()) == 0
                            ? 2
                            : 9;
            }
            return passo == 9 || erros.find("De volta ao jogo") != std::string::npos;
        },
        300);
    ::kill(servidor, SIGTERM);
    ::waitpid(servidor, nullptr, 0);
    ::unsetenv("DISPLAY");

    ASSERT_EQ(passo, 2) << "xdotool failed; stderr:\n" << r.erros;
    ASSERT_TRUE(r.morto) << r.erros;
    const double noInicio = Faltam(r.erros, "Partida valendo");
    const double naPausa = Faltam(r.erros, "Partida pausada");
    const double naVolta = Faltam(r.erros, "De volta ao jogo: a partida segue pausada");
    EXPECT_GT(naPausa, 0);
    EXPECT_LT(naPausa, noInicio) << "paused in the middle of the match";
    EXPECT_EQ(naVolta, naPausa) << "the time bar has not moved";
    EXPECT_EQ(r.erros.find("Partida retomada"), std::string::npos) << "never goes on alone";
}
