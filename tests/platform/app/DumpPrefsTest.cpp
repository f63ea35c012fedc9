// --dump-prefs as the command line runs it: it prints and leaves, and opens no store for writing
// on its way (which would create the folder and the file).
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/app/App.h"
#include "platform/store/ArquivosDeTeste.h"
#include "platform/store/TempDir.h"

using namespace platform;
using namespace arquivos_de_teste;

TEST(DumpPrefs, PastaQueNaoExisteMostraUmObjetoVazioENaoECriada) {
    TempDir raiz;
    const fs::path dados = raiz.Path() / "dados";
    const fs::path saida = raiz.Path() / "saida.json";
    const std::string falha = NoFilho([&]() -> std::string {
        if (!std::freopen(saida.c_str(), "w", stdout)) return "stdout";
        Options o;
        o.dumpPrefs = true;
        o.dataDir = dados.string();
        GameHooks hooks;
        hooks.registerScenes = [](Engine&) {};
        const int codigo = RunApp(o, hooks);
        std::fflush(stdout);
        return codigo == 0 ? "" : "status " + std::to_string(codigo);
    });
    EXPECT_EQ(falha, "");
    EXPECT_EQ(Ler(saida), "{}\n");
    EXPECT_FALSE(fs::exists(dados));
}
