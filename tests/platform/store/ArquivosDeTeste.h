#pragma once
// Files as the tests see them: bytes read and written whole, SQL run on a store file from
// outside the game, a folder's whole state for before-and-after comparisons, and a child
// process for what must not happen in the test's own (limits, lost privileges).
#include <grp.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <string>

#include "platform/store/SqliteStore.h"
#include "platform/store/TempDir.h"

namespace arquivos_de_teste {

namespace fs = std::filesystem;

inline std::string Ler(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

inline void Escrever(const fs::path& p, const std::string& bytes) {
    std::ofstream(p, std::ios::binary | std::ios::trunc) << bytes;
}

inline std::string Consultar(const fs::path& file, const std::string& sql) {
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
inline std::string Consulta(const fs::path& file, const std::string& sql) {
    TempDir copia;
    const fs::path destino = copia.Path() / file.filename();
    for (const char* sufixo : {"", "-wal"}) {
        fs::path de = file.string() + sufixo;
        if (fs::exists(de)) Escrever(destino.string() + sufixo, Ler(de));
    }
    return Consultar(destino, sql);
}

inline void ExecutarNoArquivo(const fs::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK)
        << sqlite3_errmsg(db);
    sqlite3_close(db);
}

inline fs::path Arquivo(const TempDir& d) {
    return d.Path() / platform::SqliteStore::kFileName;
}

/// Every entry under `dir` (the folder itself included) with its kind, mode and bytes: equal
/// before and after only if nothing was created, removed, changed or moved.
inline std::map<std::string, std::string> Retrato(const fs::path& dir) {
    std::map<std::string, std::string> retrato;
    std::error_code ec;
    if (!fs::exists(dir, ec)) return retrato;
    auto anota = [&](const fs::path& p) {
        struct stat st {};
        ::lstat(p.c_str(), &st);
        // The bytes go in as a digest, so that a difference prints in one short line.
        std::string linha = "mode " + std::to_string(st.st_mode);
        if (S_ISREG(st.st_mode)) {
            const std::string bytes = Ler(p);
            linha += ", " + std::to_string(bytes.size()) + " bytes, digest " +
                     std::to_string(std::hash<std::string>{}(bytes));
        }
        retrato[fs::relative(p, dir).string()] = linha;
    };
    anota(dir);
    for (const auto& e : fs::recursive_directory_iterator(dir)) anota(e.path());
    return retrato;
}

/// Runs `corpo` in a child process and gives back what it returned ("" when all went well).
/// With `semRoot`, a child running as root first becomes the unprivileged `nobody`, for whom
/// folder permissions hold as they do for a player.
inline std::string NoFilho(const std::function<std::string()>& corpo, bool semRoot = false) {
    int canal[2];
    if (pipe(canal) != 0) return "pipe";
    const pid_t filho = fork();
    if (filho < 0) return "fork";
    if (filho == 0) {
        close(canal[0]);
        std::string r;
        if (semRoot && ::geteuid() == 0 &&
            (setgroups(0, nullptr) != 0 || setgid(65534) != 0 || setuid(65534) != 0))
            r = "could not give up root";
        if (r.empty()) r = corpo();
        (void)!write(canal[1], r.data(), r.size());
        _exit(0);
    }
    close(canal[1]);
    std::string r;
    char buf[512];
    for (ssize_t n; (n = read(canal[0], buf, sizeof buf)) > 0;) r.append(buf, size_t(n));
    close(canal[0]);
    int status = 0;
    waitpid(filho, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        r += " (the child ended with status " + std::to_string(status) + ")";
    return r;
}

}  // namespace arquivos_de_teste
