#include "platform/store/SqliteStore.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>

#include "platform/core/Log.h"
#include "platform/store/ArquivosDeTeste.h"
#include "platform/store/TempDir.h"

using namespace platform;
using namespace arquivos_de_teste;
namespace fs = std::filesystem;

TEST(SqliteStore, GravacoesSoFicamNoArquivoNoFlushEVoltamAoReabrir) {
    TempDir dir;
    {
        auto store = SqliteStore::Open(dir.Path());
        ASSERT_TRUE(dynamic_cast<SqliteStore*>(store.get()));
        store->SetInt("Moedas", 30);
        store->SetString("Missao", "{\"tipo\":1}");
        store->SetInt("apagada", 1);
        EXPECT_EQ(store->GetInt("Moedas"), 30);  // visible at once
        EXPECT_EQ(Consulta(Arquivo(dir), "SELECT count(*) FROM prefs"), "0;");
        ASSERT_TRUE(store->Flush());
        EXPECT_EQ(Consulta(Arquivo(dir), "SELECT count(*) FROM prefs"), "3;");
        store->DeleteKey("apagada");
        store->SetInt("Moedas", 12);  // left for the destructor's flush
    }
    auto store = SqliteStore::Open(dir.Path());
    EXPECT_EQ(store->FindInt("Moedas"), 12);
    EXPECT_EQ(store->FindString("Missao"), "{\"tipo\":1}");
    EXPECT_FALSE(store->HasKey("apagada"));
    EXPECT_EQ(store->Keys(), (std::vector<std::string>{"Missao", "Moedas"}));
}

TEST(SqliteStore, ArquivoEPrivadoEUsaWal) {
    TempDir dir;
    auto store = SqliteStore::Open(dir.Path() / "nova" / "pasta");
    store->SetInt("a", 1);
    store->Flush();
    fs::path file = dir.Path() / "nova" / "pasta" / SqliteStore::kFileName;
    struct stat st {};
    ASSERT_EQ(::stat(file.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_EQ(Consulta(file, "PRAGMA journal_mode"), "wal;");
}

TEST(SqliteStore, ArquivoQueNaoServeVaiParaOLadoIntactoEOJogoComecaDoZero) {
    const fs::path corpus = fs::path(__FILE__).parent_path() / "../../../fuzz/corpus/store_open";
    struct Caso {
        const char* nome;
        const char* aviso;
        std::function<void(const fs::path&)> prepara;
    };
    const std::vector<Caso> casos = {
        {"lixo", "danificado",
         [](const fs::path& f) { Escrever(f, "isto não é um banco de dados, é uma lista\n"); }},
        {"cabecalho cortado", "danificado",
         [](const fs::path& f) {
             Escrever(f, std::string("SQLite format 3\0\x10\0\x01\x01", 20));
         }},
        {"pagina estragada", "danificado",
         [](const fs::path& f) {
             ExecutarNoArquivo(f, "CREATE TABLE t(x); INSERT INTO t VALUES(randomblob(9000))");
             std::string b = Ler(f);
             for (size_t i = 4096; i < b.size(); i += 7) b[i] = '\x5a';
             Escrever(f, b);
         }},
        {"outra tabela prefs", "não é um arquivo de preferências",
         [](const fs::path& f) {
             ExecutarNoArquivo(f, "CREATE TABLE prefs(nome TEXT, quantidade REAL)");
         }},
        {"outro banco sem prefs", "não é um arquivo de preferências",
         [](const fs::path& f) { ExecutarNoArquivo(f, "CREATE TABLE receitas(nome TEXT)"); }},
        // Found by fuzzing: a catalogue that names our table in a way a loose reading accepts
        // once had its header rewritten by the switch to the write-ahead log before it was
        // found foreign.
        {"tipo do catalogo guardado como blob", "não é um arquivo de preferências",
         [&](const fs::path& f) { fs::copy_file(corpus / "catalogo_tipo_blob.sqlite", f); }},
        {"tipo do catalogo em outras maiusculas", "não é um arquivo de preferências",
         [&](const fs::path& f) { fs::copy_file(corpus / "catalogo_tipo_maiusculas.sqlite", f); }},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        TempDir dir;
        fs::path file = Arquivo(dir);
        caso.prepara(file);
        const std::string original = Ler(file);
        Log::Capture log;
        auto store = SqliteStore::Open(dir.Path());
        ASSERT_TRUE(dynamic_cast<SqliteStore*>(store.get()));
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_TRUE(log.Contains(caso.aviso)) << log.Lines().front();
        EXPECT_TRUE(log.Contains(SqliteStore::kFileName + std::string(".corrompido-1")));
        EXPECT_TRUE(Ler(file.string() + ".corrompido-1") == original) << "changed when put aside";
        for (const char* sufixo : {"-wal", "-shm", "-journal"})
            EXPECT_FALSE(fs::exists(file.string() + ".corrompido-1" + sufixo)) << sufixo;
        EXPECT_TRUE(store->Keys().empty());
        store->SetInt("Moedas", 5);
        EXPECT_TRUE(store->Flush());
    }
}

// A dying battery cuts the file short: it goes aside as found, and every value still on the
// pages it kept comes along into the new file, with its kind.
TEST(SqliteStore, ArquivoCortadoTrazParaONovoOQueAindaDaParaLer) {
    TempDir dir;
    constexpr int kChaves = 400;
    auto valor = [](int i) { return "valor guardado número " + std::to_string(i); };
    {
        auto store = SqliteStore::Open(dir.Path());
        for (int i = 0; i < kChaves; ++i) {
            char chave[16];
            std::snprintf(chave, sizeof chave, "chave%03d", i);
            if (i % 2)
                store->SetInt(chave, i);
            else
                store->SetString(chave, valor(i));
        }
    }
    ASSERT_FALSE(fs::exists(Arquivo(dir).string() + "-wal"));  // all of it in the file
    fs::resize_file(Arquivo(dir), fs::file_size(Arquivo(dir)) * 3 / 5);
    const std::string cortado = Ler(Arquivo(dir));

    Log::Capture log;
    auto store = SqliteStore::Open(dir.Path());
    ASSERT_TRUE(dynamic_cast<SqliteStore*>(store.get()));
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains("estava danificado")) << log.Lines().front();
    EXPECT_TRUE(Ler(Arquivo(dir).string() + ".corrompido-1") == cortado);
    const size_t lidas = store->Keys().size();
    EXPECT_GT(lidas, 0u);
    EXPECT_LT(lidas, size_t(kChaves));
    EXPECT_TRUE(
        log.Contains("os " + std::to_string(lidas) + " valores que ainda puderam ser lidos"))
        << log.Lines().front();
    for (const auto& chave : store->Keys()) {
        // Never a row made up from the zeros past the cut.
        ASSERT_TRUE(chave.size() == 8 && chave.rfind("chave", 0) == 0 &&
                    chave.find_first_not_of("0123456789", 5) == std::string::npos)
            << chave;
        const int i = std::stoi(chave.substr(5));
        if (i % 2)
            EXPECT_EQ(store->FindInt(chave), i) << chave;
        else
            EXPECT_EQ(store->FindString(chave), valor(i)) << chave;
    }
    store.reset();
    EXPECT_EQ(SqliteStore::Open(dir.Path())->Keys().size(), lidas);  // already durable
}

// Found by fuzzing: a header that claims a newer write format opens for reading only. Adopted,
// it refused every flush, so nothing a child earned was ever saved again.
TEST(SqliteStore, ArquivoQueSoDeixaLerVaiParaOLadoEOsValoresVemJunto) {
    TempDir dir;
    {
        auto store = SqliteStore::Open(dir.Path());
        store->SetInt("Moedas", 42);
        store->SetString("Missao", "{}");
    }
    std::string bytes = Ler(Arquivo(dir));
    bytes[18] = '\x09';  // the file format's write version: newer than any SQLite writes
    Escrever(Arquivo(dir), bytes);

    Log::Capture log;
    auto store = SqliteStore::Open(dir.Path());
    ASSERT_TRUE(dynamic_cast<SqliteStore*>(store.get()));
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains("só deixa ler")) << log.Lines().front();
    EXPECT_TRUE(Ler(Arquivo(dir).string() + ".corrompido-1") == bytes) << "changed when put aside";
    EXPECT_EQ(store->FindInt("Moedas"), 42);
    store->SetInt("Moedas", 43);
    EXPECT_TRUE(store->Flush()) << "the new file takes writes";
    store.reset();
    EXPECT_EQ(SqliteStore::Open(dir.Path())->FindInt("Moedas"), 43);
}

TEST(SqliteStore, SegundoArquivoDanificadoNaoApagaOPrimeiroGuardado) {
    TempDir dir;
    Escrever(Arquivo(dir), "primeiro");
    Log::Capture log;
    SqliteStore::Open(dir.Path()).reset();
    fs::remove(Arquivo(dir));
    fs::remove(Arquivo(dir).string() + "-wal");
    Escrever(Arquivo(dir), "segundo");
    SqliteStore::Open(dir.Path());
    EXPECT_TRUE(Ler(Arquivo(dir).string() + ".corrompido-1") == "primeiro");
    EXPECT_TRUE(Ler(Arquivo(dir).string() + ".corrompido-2") == "segundo");
}

TEST(SqliteStore, ValoresDeTipoQueNuncaGravamosSaoIgnoradosComUmAviso) {
    TempDir dir;
    SqliteStore::Open(dir.Path()).reset();
    ExecutarNoArquivo(Arquivo(dir),
                      "INSERT INTO prefs VALUES('real', 1.5), ('blob', x'00ff'), ('nulo', NULL), "
                      "('bom', 7)");
    Log::Capture log;
    auto store = SqliteStore::Open(dir.Path());
    EXPECT_EQ(store->Keys(), std::vector<std::string>{"bom"});
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains("3 valores de tipo desconhecido"));
}

TEST(SqliteStore, PastaQueNaoPodeSerCriadaDaMemoriaEUmAvisoClaro) {
    TempDir dir;
    Escrever(dir.Path() / "arquivo", "não sou pasta");
    for (fs::path impossivel : {dir.Path() / "arquivo", dir.Path() / "arquivo" / "dentro"}) {
        Log::Capture log;
        auto store = SqliteStore::Open(impossivel);
        EXPECT_TRUE(dynamic_cast<MemoryStore*>(store.get()));
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_TRUE(log.Contains("--data-dir"));
        store->SetInt("Moedas", 1);
        EXPECT_TRUE(store->Flush());
    }
}

// Root writes anywhere, so the game is opened by a child that has given up root: the folder
// and its file refuse it writes as they would a player's game.
TEST(SqliteStore, PastaSomenteLeituraMostraOProgressoGuardadoSemTravar) {
    TempDir dir;
    {
        auto store = SqliteStore::Open(dir.Path());
        store->SetInt("Moedas", 99);
    }
    ::chmod(Arquivo(dir).c_str(), 0444);
    ::chmod(dir.Path().c_str(), 0555);
    const auto antes = Retrato(dir.Path());
    const std::string falha = NoFilho(
        [&]() -> std::string {
            Log::Capture log;
            auto store = SqliteStore::Open(dir.Path());
            if (!dynamic_cast<MemoryStore*>(store.get())) return "not an in-memory store";
            if (store->FindInt("Moedas") != 99) return "the saved coins are not shown";
            if (log.Lines().size() != 1 || !log.Contains("--data-dir"))
                return "not one clear line: " + std::to_string(log.Lines().size());
            store->SetInt("Moedas", 100);
            return store->Flush() ? "" : "the in-memory store refused a flush";
        },
        /*semRoot=*/true);
    EXPECT_EQ(falha, "");
    EXPECT_EQ(Retrato(dir.Path()), antes);
    ::chmod(dir.Path().c_str(), 0700);
}

// The disk refuses the write (here a file-size limit, as a full disk would): the flush says so,
// nothing half-written shows, the values stay pending in memory and go at the next flush.
TEST(SqliteStore, FlushRecusadoPeloDiscoDesfazGuardaOPendenteEGravaNaProximaVez) {
    TempDir dir;
    const std::string falha = NoFilho([&]() -> std::string {
        signal(SIGXFSZ, SIG_IGN);  // a write past the limit fails instead of killing the game
        auto store = SqliteStore::Open(dir.Path());
        store->SetInt("Moedas", 10);
        if (!store->Flush()) return "the first flush failed";
        const std::string missao(20'000, 'm');
        store->SetInt("Moedas", 20);
        store->SetString("Missao", missao);
        const auto maior =
            std::max(fs::file_size(Arquivo(dir)), fs::file_size(Arquivo(dir).string() + "-wal"));
        rlimit limite{maior, RLIM_INFINITY};
        setrlimit(RLIMIT_FSIZE, &limite);
        {
            Log::Capture log;
            if (store->Flush()) return "a flush past the limit said it was done";
            if (!log.Contains("não foram gravadas")) return "no line says the flush failed";
        }
        if (store->GetInt("Moedas") != 20) return "the pending coins were lost";
        limite.rlim_cur = RLIM_INFINITY;
        setrlimit(RLIMIT_FSIZE, &limite);
        if (Consulta(Arquivo(dir), "SELECT value FROM prefs WHERE key = 'Moedas'") != "10;")
            return "half a flush reached the file";
        if (!store->Flush()) return "the next flush failed";
        store.reset();
        auto reaberto = SqliteStore::Open(dir.Path());
        if (reaberto->GetInt("Moedas") != 20 || reaberto->GetString("Missao") != missao)
            return "the retried flush did not keep everything";
        return "";
    });
    EXPECT_EQ(falha, "");
}

// A program with the file open through SQLite holds SQLite's lock on it: the file is left alone,
// even one the game would put aside (here a database of someone else's).
TEST(SqliteStore, ArquivoAbertoPorOutroProgramaNaoEJulgadoNemMovido) {
    TempDir dir;
    ExecutarNoArquivo(Arquivo(dir), "CREATE TABLE receitas(nome TEXT)");
    int canal[2];
    ASSERT_EQ(pipe(canal), 0);
    const pid_t outro = fork();
    if (outro == 0) {
        sqlite3* db = nullptr;
        sqlite3_open(Arquivo(dir).c_str(), &db);
        // A read that stays open holds SQLite's shared lock until the program ends.
        sqlite3_exec(db, "BEGIN; SELECT count(*) FROM receitas", nullptr, nullptr, nullptr);
        (void)!write(canal[1], "w", 1);
        for (;;) pause();
    }
    close(canal[1]);
    char w;
    ASSERT_EQ(read(canal[0], &w, 1), 1);
    close(canal[0]);
    const auto antes = Retrato(dir.Path());
    Log::Capture log;
    auto store = SqliteStore::Open(dir.Path());
    kill(outro, SIGKILL);
    waitpid(outro, nullptr, 0);
    EXPECT_TRUE(dynamic_cast<MemoryStore*>(store.get()));
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains("outro programa")) << log.Lines().front();
    EXPECT_EQ(Retrato(dir.Path()), antes);
}

TEST(SqliteStore, SegundaCopiaDoJogoLeOProgressoSemGravarNemMoverOArquivo) {
    TempDir dir;
    auto primeira = SqliteStore::Open(dir.Path());
    primeira->SetInt("Moedas", 40);
    ASSERT_TRUE(primeira->Flush());
    Log::Capture log;
    auto segunda = SqliteStore::Open(dir.Path());
    EXPECT_TRUE(dynamic_cast<MemoryStore*>(segunda.get()));
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains("outra cópia do jogo"));
    EXPECT_EQ(segunda->FindInt("Moedas"), 40);  // committed, though only in the first one's log
    EXPECT_FALSE(fs::exists(Arquivo(dir).string() + ".corrompido-1"));
    segunda->SetInt("Moedas", 0);
    segunda.reset();
    primeira->SetInt("Moedas", 41);
    EXPECT_TRUE(primeira->Flush());
    primeira.reset();
    EXPECT_EQ(SqliteStore::Open(dir.Path())->FindInt("Moedas"), 41);
}
