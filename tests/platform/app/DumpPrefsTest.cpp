// --dump-prefs as the command line runs it: it prints and leaves, and opens no store for writing
// on its way (which would create the folder and the file).
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/app/App.h"
#include "platform/store/TempDir.h"

using namespace platform;

TEST(DumpPrefs, PastaQueNaoExisteMostraUmObjetoVazioENaoECriada) {
    TempDir raiz;
    const std::filesystem::path dados = raiz.Path() / "dados";
    int canal[2];
    ASSERT_EQ(pipe(canal), 0);
    const pid_t filho = fork();
    if (filho == 0) {
        dup2(canal[1], STDOUT_FILENO);
        close(canal[0]);
        Options o;
        o.dumpPrefs = true;
        o.dataDir = dados.string();
        GameHooks hooks;
        hooks.registerScenes = [](Engine&) {};
        const int codigo = RunApp(o, hooks);
        fflush(stdout);
        _exit(codigo);
    }
    close(canal[1]);
    std::string saida;
    char buf[256];
    for (ssize_t n; (n = read(canal[0], buf, sizeof buf)) > 0;) saida.append(buf, size_t(n));
    close(canal[0]);
    int status = 0;
    waitpid(filho, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_EQ(saida, "{}\n");
    EXPECT_FALSE(std::filesystem::exists(dados));
}
