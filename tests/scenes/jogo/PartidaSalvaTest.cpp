// The game itself, started as a phone starts it and killed as a phone kills it (SIGKILL, no
// warning) right after the results of a match are credited: the coins and the best score must
// already be on disk. The built-in player plays the match headless.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/store/SqliteStore.h"
#include "platform/store/TempDir.h"

namespace {

struct Partida {
    std::vector<std::string> linhas;
    int status = 0;
};

// Plays a seeded match at LAGO in a fresh data folder; kills the game with SIGKILL at the first
// line that holds `morreEm` (never, when empty).
Partida Joga(const std::filesystem::path& dados, const std::string& morreEm) {
    int canal[2];
    Partida p;
    if (pipe(canal) != 0) return p;
    const pid_t filho = fork();
    if (filho == 0) {
        dup2(canal[1], STDERR_FILENO);
        close(canal[0]);
        close(canal[1]);
        if (!freopen("/dev/null", "w", stdout)) _exit(126);
        execl(LNL_GAME, LNL_GAME, "--headless", "--scene", "Jogo", "--place", "4", "--seed", "7",
              "--bot", "--size", "320x200", "--fixed-dt", "0.05", "--data-dir", dados.c_str(),
              static_cast<char*>(nullptr));
        _exit(127);
    }
    close(canal[1]);
    FILE* saida = fdopen(canal[0], "r");
    char* linha = nullptr;
    size_t tamanho = 0;
    for (ssize_t n; (n = getline(&linha, &tamanho, saida)) > 0;) {
        p.linhas.emplace_back(linha, size_t(n));
        if (!morreEm.empty() && p.linhas.back().find(morreEm) != std::string::npos) {
            kill(filho, SIGKILL);
            break;
        }
    }
    free(linha);
    fclose(saida);
    waitpid(filho, &p.status, 0);
    return p;
}

// The number right after `antes` in the first line that holds it; -1 when none does.
int Numero(const std::vector<std::string>& linhas, const std::string& antes) {
    for (const auto& l : linhas)
        if (const size_t i = l.find(antes); i != std::string::npos)
            return std::atoi(l.c_str() + i + antes.size());
    return -1;
}

}  // namespace

TEST(PartidaSalva, MortoLogoDepoisDoResultadoOJogoJaGuardouMoedasERecorde) {
    using platform::SqliteStore;
    // The same seeded match played to its end tells what the results credit.
    TempDir inteira;
    const Partida completa = Joga(inteira.Path(), "");
    ASSERT_TRUE(WIFEXITED(completa.status) && WEXITSTATUS(completa.status) == 0) << completa.status;
    const int pontos = Numero(completa.linhas, "Você fez ");
    const int total = Numero(completa.linhas, "moedas nessa partida! Total: ");
    ASSERT_GT(pontos, 0);
    ASSERT_GT(total, 0);

    TempDir morta;
    const Partida interrompida = Joga(morta.Path(), "Você fez ");
    ASSERT_TRUE(WIFSIGNALED(interrompida.status) && WTERMSIG(interrompida.status) == SIGKILL)
        << "the game was not killed at its results: " << interrompida.status;
    EXPECT_EQ(Numero(interrompida.linhas, "Você fez "), pontos)
        << "the same seed played another match";
    auto store = SqliteStore::Open(morta.Path());
    EXPECT_EQ(store->FindInt("Moedas"), total);
    EXPECT_EQ(store->FindInt("BestScore4"), pontos);
}
