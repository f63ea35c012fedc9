#include "platform/store/SqliteStore.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <iterator>

#include "platform/core/Log.h"
#include "platform/store/TempDir.h"

using namespace platform;
namespace fs = std::filesystem;

namespace {

std::string Ler(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void Escrever(const fs::path& p, const std::string& bytes) {
    std::ofstream(p, std::ios::binary | std::ios::trunc) << bytes;
}

std::string Consultar(const fs::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* st = nullptr;
    std::string out = "<erro>";
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) == SQLITE_OK) {
        out.clear();
        while (sqlite3_step(st) == SQLITE_ROW) {
            const unsigned char* t = sqlite3_column_text(st, 0);
            out += t ? reinterpret_cast<const char*>(t) : "NULL";
            out += ";";
        }
    }
    sqlite3_finalize(st);
    sqlite3_close(db);
    return out;
}

// What a power cut now would leave: the file and its log copied byte for byte while the game
// still holds them, then read elsewhere.
std::string Consulta(const fs::path& file, const std::string& sql) {
    TempDir copia;
    const fs::path destino = copia.Path() / file.filename();
    for (const char* sufixo : {"", "-wal"}) {
        fs::path de = file.string() + sufixo;
        if (fs::exists(de)) Escrever(destino.string() + sufixo, Ler(de));
    }
    return Consultar(destino, sql);
}

void ExecutarNoArquivo(const fs::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK)
        << sqlite3_errmsg(db);
    sqlite3_close(db);
}

fs::path Arquivo(const TempDir& d) {
    return d.Path() / SqliteStore::kFileName;
}

}  // namespace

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
         [](const fs::path& f) { Escrever(f, std::string("SQLite format 3\0\x10\0\x01\x01", 20)); }},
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
    EXPECT_TRUE(log.Contains("os " + std::to_string(lidas) + " valores que ainda puderam ser lidos"))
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

TEST(SqliteStore, PastaSomenteLeituraMostraOProgressoGuardadoSemTravar) {
    if (::geteuid() == 0) GTEST_SKIP() << "root writes to read-only folders";
    TempDir dir;
    {
        auto store = SqliteStore::Open(dir.Path());
        store->SetInt("Moedas", 99);
    }
    ::chmod(dir.Path().c_str(), 0500);
    Log::Capture log;
    auto store = SqliteStore::Open(dir.Path());
    ::chmod(dir.Path().c_str(), 0700);
    EXPECT_TRUE(dynamic_cast<MemoryStore*>(store.get()));
    EXPECT_EQ(store->FindInt("Moedas"), 99);
    EXPECT_EQ(log.Lines().size(), 1u);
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
