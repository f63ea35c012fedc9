// Every way out of the game keeps what was written: a game process is started with a scene that
// writes a value without flushing it, and then leaves by a signal, by its window being closed or
// by the game asking to quit (the back key on the opening screen). Only SIGKILL, which no program
// can answer, loses it; that is why the game also saves at once at every saved moment.
#include <SDL.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "platform/app/App.h"
#include "platform/app/QuitSignals.h"
#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/device/Application.h"
#include "platform/store/PreferenceStore.h"
#include "platform/store/SqliteStore.h"
#include "platform/store/TempDir.h"

using namespace platform;
namespace fs = std::filesystem;

namespace {

enum class Saida { Sinal, JanelaFechada, JogoPedeParaSair };

// Writes the coins at its first frame, tells the test, then at the next frame leaves as told.
class Escreve : public Component {
  public:
    Saida saida = Saida::Sinal;
    int aviso = -1;

    void Start() override {
        PreferenceStore::Current().SetInt("Moedas", 7);
        (void)!write(aviso, "w", 1);
    }
    void Update() override {
        if (saida == Saida::JanelaFechada) {
            SDL_Event fechar{};
            fechar.type = SDL_QUIT;
            SDL_PushEvent(&fechar);
        } else if (saida == Saida::JogoPedeParaSair) {
            Application::Quit();
        }
    }
};

struct Caso {
    const char* nome;
    bool janela;
    Saida saida;
    int sinal;  // sent by the test once the value is written; 0 for none
};

// The game in a child process; returns its wait status.
int Joga(const Caso& caso, const fs::path& dados) {
    int canal[2];
    if (pipe(canal) != 0) return -1;
    const pid_t filho = fork();
    if (filho == 0) {
        close(canal[0]);
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("ALSOFT_DRIVERS", "null", 1);
        Options o;
        o.dataDir = dados.string();
        o.headless = !caso.janela;
        o.fixedDt = 0.02;
        o.frames = 100'000'000;  // only the way out ends it
        GameHooks hooks;
        hooks.openingScene = "saida";
        hooks.registerScenes = [&](Engine& engine) {
            engine.RegisterScene("saida", [&](Scene& cena) {
                cena.Create("escreve").Add<Escreve>([&](Escreve& e) {
                    e.saida = caso.saida;
                    e.aviso = canal[1];
                });
            });
        };
        const int codigo = RunApp(o, hooks);
        DieOfQuitSignal();
        _exit(codigo);
    }
    close(canal[1]);
    char w = 0;
    const bool escreveu = read(canal[0], &w, 1) == 1;
    if (escreveu && caso.sinal) kill(filho, caso.sinal);
    close(canal[0]);
    int status = 0;
    waitpid(filho, &status, 0);
    return escreveu ? status : -1;
}

}  // namespace

TEST(Saida, TodaSaidaDoJogoGravaOQueEstavaPendente) {
    const Caso casos[] = {
        {"SIGTERM sem janela", false, Saida::Sinal, SIGTERM},
        {"SIGINT sem janela", false, Saida::Sinal, SIGINT},
        {"SIGTERM com janela", true, Saida::Sinal, SIGTERM},
        {"SIGINT com janela", true, Saida::Sinal, SIGINT},
        {"janela fechada", true, Saida::JanelaFechada, 0},
        {"o jogo pede para sair", false, Saida::JogoPedeParaSair, 0},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        TempDir dados;
        const int status = Joga(caso, dados.Path());
        if (caso.sinal) {
            // Flushed, then ended by the same signal, as whoever sent it expects.
            ASSERT_TRUE(WIFSIGNALED(status)) << status;
            EXPECT_EQ(WTERMSIG(status), caso.sinal);
        } else {
            ASSERT_TRUE(WIFEXITED(status)) << status;
            EXPECT_EQ(WEXITSTATUS(status), 0);
        }
        EXPECT_EQ(SqliteStore::Open(dados.Path())->FindInt("Moedas"), 7);
    }
}

TEST(Saida, SigkillPerdeOQueNaoFoiGravado) {
    TempDir dados;
    const int status = Joga({"SIGKILL", false, Saida::Sinal, SIGKILL}, dados.Path());
    ASSERT_TRUE(WIFSIGNALED(status)) << status;
    EXPECT_FALSE(SqliteStore::Open(dados.Path())->HasKey("Moedas"));
}
