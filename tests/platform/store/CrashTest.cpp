// A child process writes and flushes in a loop and is killed with SIGKILL at random moments:
// whatever it had flushed must be there afterwards, in a file that opens cleanly.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>

#include "platform/core/Log.h"
#include "platform/store/SqliteStore.h"
#include "platform/store/TempDir.h"

using namespace platform;

namespace {

constexpr int kSlots = 64;

std::string Slot(int64_t i) {
    return "slot" + std::to_string(i % kSlots);
}

constexpr int64_t kAberto = -1;  // what the writer reports once its store is open

// Each round continues where the last flush left off; every flush writes several keys, so a
// half-applied flush would show as slots out of step with the counter.
[[noreturn]] void Escritor(const std::filesystem::path& dir, int out) {
    auto store = SqliteStore::Open(dir);
    if (!dynamic_cast<SqliteStore*>(store.get())) _exit(3);
    if (write(out, &kAberto, sizeof kAberto) != sizeof kAberto) _exit(4);
    for (int64_t i = store->GetInt("contador", -1) + 1;; ++i) {
        store->SetInt("contador", i);
        store->SetInt(Slot(i), i);
        store->SetString("texto", "volta " + std::to_string(i));
        if (!store->Flush()) _exit(2);
        if (write(out, &i, sizeof i) != sizeof i) _exit(4);
    }
}

// Blocks until the writer reports a finished flush; false if it died first.
bool EsperaUmFlush(int in, int64_t& confirmado) {
    int64_t i;
    while (read(in, &i, sizeof i) == sizeof i)
        if (i != kAberto) {
            confirmado = i;
            return true;
        }
    return false;
}

std::string IntegrityCheck(const std::filesystem::path& file) {
    sqlite3* db = nullptr;
    std::string result = "não abriu";
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &st, nullptr);
        if (sqlite3_step(st) == SQLITE_ROW)
            result = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return result;
}

}  // namespace

// The kill times are counted from what the writer reports, never from the clock alone: on a
// loaded machine a writer may not even have opened its file after 40 ms.
TEST(SqliteStore, ProcessoMortoAQualquerMomentoGuardaTudoQueFoiGravadoNoFlush) {
    TempDir dir;
    TempDir temporario;  // the private copies of a writer killed while it opens land here
    const std::filesystem::path file = dir.Path() / SqliteStore::kFileName;
    std::mt19937 rng(std::random_device{}());
    int64_t confirmado = -1;  // the last flush a writer reported done
    int64_t guardado = -1;    // the counter found in the file after the last round
    for (int volta = 0; volta < 40; ++volta) {
        SCOPED_TRACE("volta " + std::to_string(volta));
        int canal[2];
        ASSERT_EQ(pipe(canal), 0);
        pid_t filho = fork();
        ASSERT_GE(filho, 0);
        if (filho == 0) {
            close(canal[0]);
            setenv("TMPDIR", temporario.Path().c_str(), 1);
            Escritor(dir.Path(), canal[1]);
        }
        close(canal[1]);
        // One round in four is killed while it opens the file, at whatever point it reached;
        // the others once a flush is done, then deep into the loop.
        const bool aoAbrir = volta % 4 == 0;
        if (aoAbrir) {
            usleep(std::uniform_int_distribution<useconds_t>(0, 5'000)(rng));
        } else {
            ASSERT_TRUE(EsperaUmFlush(canal[0], confirmado)) << "the writer died before a flush";
            usleep(std::uniform_int_distribution<useconds_t>(0, 20'000)(rng));
        }
        kill(filho, SIGKILL);
        int status = 0;
        waitpid(filho, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself: " << status;
        int64_t i;
        while (read(canal[0], &i, sizeof i) == sizeof i)
            if (i != kAberto) confirmado = i;
        close(canal[0]);

        if (!std::filesystem::exists(file)) {
            // Killed before it made the file: nothing was ever saved.
            ASSERT_EQ(std::max(confirmado, guardado), -1);
        } else {
            ASSERT_EQ(IntegrityCheck(file), "ok");
        }
        Log::Capture log;
        auto store = SqliteStore::Open(dir.Path());
        ASSERT_TRUE(dynamic_cast<SqliteStore*>(store.get()));
        ASSERT_TRUE(log.Lines().empty()) << log.Lines().front();
        int64_t contador = store->GetInt("contador", -1);
        const int64_t sabido = std::max(confirmado, guardado);
        ASSERT_GE(contador, sabido);
        ASSERT_LE(contador, sabido + 1);  // at most the flush that was under way
        guardado = contador;
        if (contador >= 0) {
            EXPECT_EQ(store->GetString("texto"), "volta " + std::to_string(contador));
        }
        for (int64_t j = std::max<int64_t>(0, contador - kSlots + 1); j <= contador; ++j) {
            ASSERT_EQ(store->GetInt(Slot(j), -1), j);
        }
    }
    EXPECT_GT(confirmado, 0) << "the writer never got a flush done";
}
