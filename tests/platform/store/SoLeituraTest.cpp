// --dump-prefs reads the store as it is: it never creates a folder or a file, changes a byte or
// moves a file aside, whatever it finds. Each case compares the whole folder before and after.
#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/store/ArquivosDeTeste.h"
#include "platform/store/PreferenceDump.h"
#include "platform/store/SqliteStore.h"

using namespace platform;
using namespace arquivos_de_teste;

namespace {

const fs::path kCorpus = fs::path(__FILE__).parent_path() / "../../../fuzz/corpus/store_open";

// A game that saved and was then killed: its last flush sits only in its log.
void GuardaEMorre(const fs::path& dir) {
    NoFilho([&]() -> std::string {
        auto store = SqliteStore::Open(dir);
        store->SetInt("Moedas", 30);
        store->SetString("Missao", "{}");
        store->Flush();
        _exit(0);
    });
}

// A game that keeps running with its store open until the test ends it.
struct JogoAberto {
    pid_t pid = -1;
    explicit JogoAberto(const fs::path& dir) {
        int canal[2];
        if (pipe(canal) != 0) return;
        pid = fork();
        if (pid == 0) {
            auto store = SqliteStore::Open(dir);
            store->SetInt("Moedas", 41);
            store->Flush();
            (void)!write(canal[1], "w", 1);
            for (;;) pause();
        }
        close(canal[1]);
        char w;
        (void)!read(canal[0], &w, 1);
        close(canal[0]);
    }
    ~JogoAberto() {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
    }
};

}  // namespace

TEST(SoLeitura, MostrarAsPreferenciasNaoMudaNadaNoDisco) {
    struct Caso {
        const char* nome;
        std::function<void(const fs::path&)> prepara;
        const char* json;
        const char* aviso;  // "" for none
    };
    const std::vector<Caso> casos = {
        {"pasta que não existe", [](const fs::path&) {}, "{}", ""},
        {"pasta vazia", [](const fs::path& d) { fs::create_directories(d); }, "{}", ""},
        {"jogo morto depois de gravar", GuardaEMorre,
         "{\n  \"Missao\": \"{}\",\n  \"Moedas\": 30\n}", ""},
        {"arquivo danificado",
         [](const fs::path& d) {
             GuardaEMorre(d);
             SqliteStore::Open(d).reset();  // folded into the file, then cut short
             fs::resize_file(d / SqliteStore::kFileName, 1500);
         },
         "{}", "danificado"},
        {"arquivo que não é do jogo",
         [](const fs::path& d) {
             fs::create_directories(d);
             fs::copy_file(kCorpus / "catalogo_tipo_blob.sqlite", d / SqliteStore::kFileName);
         },
         "{}", "não é um arquivo de preferências"},
        {"arquivo somente leitura",
         [](const fs::path& d) {
             GuardaEMorre(d);
             ::chmod((d / SqliteStore::kFileName).c_str(), 0400);
         },
         "{\n  \"Missao\": \"{}\",\n  \"Moedas\": 30\n}", ""},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        TempDir raiz;
        const fs::path dir = raiz.Path() / "dados";
        caso.prepara(dir);
        const auto antes = Retrato(raiz.Path());
        Log::Capture log;
        EXPECT_EQ(DumpPreferencesJson(SqliteStore::ReadOnly(dir)), caso.json);
        EXPECT_EQ(Retrato(raiz.Path()), antes);
        if (*caso.aviso) {
            ASSERT_EQ(log.Lines().size(), 1u);
            EXPECT_TRUE(log.Contains(caso.aviso)) << log.Lines().front();
        } else {
            EXPECT_TRUE(log.Lines().empty()) << log.Lines().front();
        }
    }
}

TEST(SoLeitura, MostraOProgressoDeUmJogoAbertoSemAtrapalhalo) {
    TempDir dir;
    JogoAberto jogo(dir.Path());
    const auto antes = Retrato(dir.Path());
    EXPECT_EQ(DumpPreferencesJson(SqliteStore::ReadOnly(dir.Path())), "{\n  \"Moedas\": 41\n}");
    EXPECT_EQ(Retrato(dir.Path()), antes);
}
