// Opening the store file. Everything here is about refusing to lose a child's progress: a file
// we cannot read is renamed aside (never deleted) so that it can still be rescued, and a disk we
// cannot write still lets the game run, on whatever could be read.
#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstring>
#include <system_error>

#include "platform/core/Log.h"
#include "platform/store/SqliteStore.h"

namespace platform {

namespace {

namespace fs = std::filesystem;

enum class Outcome { Ready, Corrupt, InUse, Unwritable };

struct Attempt {
    Outcome outcome = Outcome::Unwritable;
    sqlite3* db = nullptr;
    MemoryStore loaded;
    std::string why;
};

Outcome Classify(int rc) {
    switch (rc & 0xff) {
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB:
        case SQLITE_ERROR:  // a database, but not one holding our table as we wrote it
        case SQLITE_SCHEMA:
        case SQLITE_MISMATCH:
            return Outcome::Corrupt;
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            return Outcome::InUse;
        default:
            return Outcome::Unwritable;
    }
}

// Rows of a kind we never write (real, blob, null) are skipped rather than guessed at.
int LoadRows(sqlite3* db, MemoryStore& into, int& skipped) {
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(db, "SELECT key, value FROM prefs", -1, &stmt, nullptr);
    if (rc != SQLITE_OK) return rc;
    std::map<std::string, MemoryStore::Value, std::less<>> rows;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        const auto* k = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        std::string key(k ? k : "", static_cast<size_t>(sqlite3_column_bytes(stmt, 0)));
        int type = sqlite3_column_type(stmt, 1);
        if (type == SQLITE_INTEGER) {
            rows.insert_or_assign(key, MemoryStore::Value(sqlite3_column_int64(stmt, 1)));
        } else if (type == SQLITE_TEXT) {
            const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1));
            rows.insert_or_assign(
                key, MemoryStore::Value(std::string(
                         t ? t : "", static_cast<size_t>(sqlite3_column_bytes(stmt, 1)))));
        } else {
            ++skipped;
        }
    }
    sqlite3_finalize(stmt);
    if (rc != SQLITE_DONE) return rc;
    into.Replace(std::move(rows));
    return SQLITE_OK;
}

int QuickCheck(sqlite3* db) {
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &stmt, nullptr);
    if (rc != SQLITE_OK) return rc;
    rc = sqlite3_step(stmt);
    bool ok = rc == SQLITE_ROW &&
              std::strcmp(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)), "ok") == 0;
    if (rc == SQLITE_ROW) rc = ok ? SQLITE_OK : SQLITE_CORRUPT;
    sqlite3_finalize(stmt);
    return rc;
}

bool HasTable(sqlite3* db, int& rc) {
    sqlite3_stmt* stmt = nullptr;
    rc = sqlite3_prepare_v2(db,
                            "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'prefs'",
                            -1, &stmt, nullptr);
    bool found = rc == SQLITE_OK && sqlite3_step(stmt) == SQLITE_ROW;
    sqlite3_finalize(stmt);
    return found;
}

// A table of that name but of another shape would only fail later, at the first flush, when the
// progress to keep is already in play: find out now.
int ProbeTable(sqlite3* db) {
    sqlite3_stmt* probe = nullptr;
    int rc = sqlite3_prepare_v2(db,
                                "INSERT INTO prefs(key, value) VALUES(?1, ?2) "
                                "ON CONFLICT(key) DO UPDATE SET value = excluded.value",
                                -1, &probe, nullptr);
    sqlite3_finalize(probe);
    return rc;
}

int Prepare(sqlite3* db) {
    sqlite3_busy_timeout(db, 2000);
    // One game owns its progress file while it runs: holding the lock for the whole session
    // spares every flush its lock calls and keeps the log index in memory, not in a -shm file.
    // A second copy of the game finds the file busy and plays on a read-only copy of it.
    if (int rc = sqlite3_exec(db, "PRAGMA locking_mode=EXCLUSIVE", nullptr, nullptr, nullptr);
        rc != SQLITE_OK)
        return rc;
    // Everything that only reads comes first: a file that turns out not to be ours must be put
    // aside exactly as it was found.
    if (int rc = QuickCheck(db); rc != SQLITE_OK) return rc;
    int rc = SQLITE_OK;
    bool exists = HasTable(db, rc);
    if (rc != SQLITE_OK) return rc;
    if (exists && (rc = ProbeTable(db)) != SQLITE_OK) return rc;
    // FULL makes a committed flush survive a power cut too, not only a killed process; flushes
    // are rare (pause, quit, purchase), so the extra sync costs nothing a child would notice.
    // Small pages for a new file: a flush rewrites one page of a table of a few dozen rows, and
    // a quarter of the bytes is a quarter of the write (an existing file keeps its own size).
    const char* setup[] = {"PRAGMA page_size=1024", "PRAGMA journal_mode=WAL",
                           "PRAGMA synchronous=FULL",
                           // No declared type on `value`: integers and texts keep their kind.
                           "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, value) "
                           "WITHOUT ROWID"};
    for (const char* sql : setup) {
        rc = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) return rc;
    }
    return SQLITE_OK;
}

void RestrictMode(const fs::path& file) {
    for (const char* suffix : {"", "-wal", "-shm"}) {
        fs::path p = file.string() + suffix;
        if (::access(p.c_str(), F_OK) == 0) ::chmod(p.c_str(), S_IRUSR | S_IWUSR);
    }
}

Attempt TryOpen(const fs::path& file) {
    Attempt a;
    // Create the file ourselves so that it is born private: SQLite gives its -wal and -shm
    // companions the same mode.
    int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (fd < 0) {
        a.why = std::strerror(errno);
        return a;
    }
    ::close(fd);
    RestrictMode(file);
    int rc = sqlite3_open_v2(file.c_str(), &a.db, SQLITE_OPEN_READWRITE, nullptr);
    int skipped = 0;
    if (rc == SQLITE_OK) rc = Prepare(a.db);
    if (rc == SQLITE_OK) rc = LoadRows(a.db, a.loaded, skipped);
    if (rc != SQLITE_OK) {
        a.why = a.db ? sqlite3_errmsg(a.db) : sqlite3_errstr(rc);
        if (a.why == "not an error") a.why = sqlite3_errstr(rc);
        a.outcome = Classify(rc);
        sqlite3_close_v2(a.db);
        a.db = nullptr;
        return a;
    }
    if (skipped > 0)
        Log::Warning(std::to_string(skipped) + " valores de tipo desconhecido em " + file.string() +
                     " foram ignorados");
    a.outcome = Outcome::Ready;
    return a;
}

std::string UriEscape(const std::string& path) {
    static const char* hex = "0123456789ABCDEF";
    std::string out = "file:";
    for (unsigned char c : path) {
        if (std::isalnum(c) || c == '/' || c == '.' || c == '-' || c == '_') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

// A read-only disk may still hold last week's progress: show it, even if we cannot add to it.
MemoryStore ReadWhatWeCan(const fs::path& file) {
    MemoryStore store;
    if (::access(file.c_str(), R_OK) != 0) return store;
    sqlite3* db = nullptr;
    std::string uri = UriEscape(fs::absolute(file).string()) + "?mode=ro&immutable=1";
    if (sqlite3_open_v2(uri.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) ==
        SQLITE_OK) {
        int skipped = 0;
        if (QuickCheck(db) == SQLITE_OK) LoadRows(db, store, skipped);
    }
    sqlite3_close_v2(db);
    return store;
}

// A running game holds the file, and its latest flushes may still sit in its write-ahead log:
// read a private copy of both, which SQLite replays up to the last whole commit.
MemoryStore ReadCopyOfFileInUse(const fs::path& file) {
    std::error_code ec;
    std::string pattern = (fs::temp_directory_path(ec) / "lnl-preferencias-XXXXXX").string();
    if (ec || !::mkdtemp(pattern.data())) return ReadWhatWeCan(file);
    const fs::path dir = pattern;
    const fs::path copy = dir / file.filename();
    MemoryStore store;
    bool copied = fs::copy_file(file, copy, ec) && !ec;
    const fs::path log = file.string() + "-wal";
    if (copied && fs::exists(log, ec))
        copied = fs::copy_file(log, copy.string() + "-wal", ec) && !ec;
    sqlite3* db = nullptr;
    int skipped = 0;
    if (!copied ||
        sqlite3_open_v2(copy.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK ||
        QuickCheck(db) != SQLITE_OK || LoadRows(db, store, skipped) != SQLITE_OK)
        store = ReadWhatWeCan(file);
    sqlite3_close_v2(db);
    fs::remove_all(dir, ec);
    return store;
}

fs::path FreeAsideName(const fs::path& file) {
    for (int n = 1;; ++n) {
        fs::path candidate = file.string() + ".corrompido-" + std::to_string(n);
        std::error_code ec;
        if (!fs::exists(candidate, ec) && !ec) return candidate;
    }
}

bool MoveAside(const fs::path& file, fs::path& aside) {
    aside = FreeAsideName(file);
    std::error_code ec;
    fs::rename(file, aside, ec);
    if (ec) return false;
    // The companions belong to the old file: a fresh file must not replay its journal.
    for (const char* suffix : {"-wal", "-shm"}) {
        fs::path from = file.string() + suffix;
        if (fs::exists(from, ec)) fs::rename(from, aside.string() + suffix, ec);
    }
    return true;
}

std::shared_ptr<PreferenceStore> Unwritable(const fs::path& dir, const fs::path& file,
                                            const std::string& why) {
    Log::Error("não dá para gravar as preferências em " + dir.string() + " (" + why +
               "); o jogo continua, mas o progresso não será guardado. Dê permissão de escrita a "
               "essa pasta ou escolha outra com --data-dir");
    return std::make_shared<MemoryStore>(ReadWhatWeCan(file));
}

bool EnsureDirectory(const fs::path& dir, std::string& why) {
    std::error_code ec;
    if (fs::is_directory(dir, ec)) return true;
    if (!fs::create_directories(dir, ec) || ec) {
        why = ec ? ec.message() : "não é uma pasta";
        return false;
    }
    // Progress is private to the child who plays.
    fs::permissions(dir, fs::perms::owner_all, ec);
    return true;
}

}  // namespace

std::shared_ptr<PreferenceStore> SqliteStore::Open(const fs::path& directory) {
    fs::path file = directory / kFileName;
    std::string why;
    if (!EnsureDirectory(directory, why)) return Unwritable(directory, file, why);
    Attempt a = TryOpen(file);
    if (a.outcome == Outcome::Corrupt) {
        fs::path aside;
        if (!MoveAside(file, aside))
            return Unwritable(directory, file, "arquivo ilegível que não pôde ser renomeado");
        Log::Error("o arquivo de preferências " + file.string() + " estava danificado (" + a.why +
                   "); ele foi guardado como " + aside.string() +
                   " e o jogo começa com preferências novas");
        a = TryOpen(file);
    }
    if (a.outcome == Outcome::InUse) {
        Log::Error("o arquivo de preferências " + file.string() +
                   " está aberto por outra cópia do jogo; esta mostra o progresso guardado, mas "
                   "não grava nada. Feche a outra cópia para voltar a guardar o progresso");
        return std::make_shared<MemoryStore>(ReadCopyOfFileInUse(file));
    }
    if (a.outcome != Outcome::Ready) return Unwritable(directory, file, a.why);
    return std::make_shared<SqliteStore>(a.db, file, std::move(a.loaded));
}

}  // namespace platform
