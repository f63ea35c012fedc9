// Opening the store file. Everything here is about refusing to lose a child's progress: a file
// is judged on a private copy before anything writes to it, a file we cannot use is renamed
// aside exactly as it was found (never deleted) with whatever could still be read from it
// carried into the new one, and a disk we cannot write still lets the game run, on whatever
// could be read.
#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

#include "platform/core/Log.h"
#include "platform/store/SqliteStore.h"
#include "platform/store/StoreReader.h"

namespace platform {

namespace {

namespace fs = std::filesystem;
using Kind = StoreReading::Kind;

enum class Outcome { Ready, Corrupt, InUse, Unwritable };

struct Attempt {
    Outcome outcome = Outcome::Unwritable;
    sqlite3* db = nullptr;
    StoreReading reading;
};

Outcome OutcomeOf(Kind kind) {
    switch (kind) {
        case Kind::Ours:
        case Kind::Missing:
            return Outcome::Ready;
        case Kind::Damaged:
        case Kind::Foreign:
            return Outcome::Corrupt;
        case Kind::InUse:
            return Outcome::InUse;
        case Kind::Unreadable:
            break;
    }
    return Outcome::Unwritable;
}

// Another process with the file open through SQLite (an older copy of the game, a database
// browser) holds SQLite's own locks on it, in a range of bytes past the end of any real file. The
// test takes no lock and cannot see this process's own, which flock covers.
bool SqliteLockedElsewhere(int fd) {
    struct flock probe {};
    probe.l_type = F_WRLCK;
    probe.l_whence = SEEK_SET;
    probe.l_start = 0x40000000;  // SQLite's lock bytes: its pending byte and what follows
    probe.l_len = 512;
    return ::fcntl(fd, F_GETLK, &probe) == 0 && probe.l_type != F_UNLCK;
}

// The file, opened (and created, private from birth) to hold a lock on it for as long as a store
// writes to it. flock is apart from the locks SQLite takes, and a second copy of the game sees it
// before it copies or judges a file that is being written. Returns -1 when the file cannot be
// opened for writing (`why`) or is held by another copy or program (`inUse`).
int OpenAndLock(const fs::path& file, std::string& why, bool& inUse) {
    inUse = false;
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (fd < 0) {
        why = std::strerror(errno);
        return -1;
    }
    // A failure other than "held" (a file system without flock) leaves SQLite's lock to guard it.
    if ((::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) ||
        SqliteLockedElsewhere(fd)) {
        inUse = true;
        ::close(fd);
        return -1;
    }
    return fd;
}

void RestrictMode(const fs::path& file) {
    for (const char* suffix : {"", "-wal", "-shm"}) {
        fs::path p = file.string() + suffix;
        if (::access(p.c_str(), F_OK) == 0) ::chmod(p.c_str(), S_IRUSR | S_IWUSR);
    }
}

int Setup(sqlite3* db) {
    // FULL makes a committed flush survive a power cut too, not only a killed process; flushes
    // are rare (saved moments, pause, quit), so the extra sync costs nothing a child notices.
    // Small pages for a new file: a flush rewrites one page of a table of a few dozen rows, and
    // a quarter of the bytes is a quarter of the write (an existing file keeps its own size).
    const char* setup[] = {"PRAGMA page_size=1024", "PRAGMA journal_mode=WAL",
                           "PRAGMA synchronous=FULL",
                           // No declared type on `value`: integers and texts keep their kind.
                           "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, value) "
                           "WITHOUT ROWID"};
    for (const char* sql : setup)
        if (int rc = sqlite3_exec(db, sql, nullptr, nullptr, nullptr); rc != SQLITE_OK) return rc;
    return SQLITE_OK;
}

Outcome Classify(int rc) {
    switch (rc & 0xff) {
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB:
        case SQLITE_SCHEMA:
            return Outcome::Corrupt;
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            return Outcome::InUse;
        default:
            return Outcome::Unwritable;
    }
}

// The real file, judged once more in place (the copy may have been impossible, or the file may
// have changed since) and set up only once it is known to be ours.
Attempt TryOpen(const fs::path& file) {
    Attempt a;
    RestrictMode(file);
    int rc = sqlite3_open_v2(file.c_str(), &a.db, SQLITE_OPEN_READWRITE, nullptr);
    if (rc == SQLITE_OK) {
        sqlite3_busy_timeout(a.db, 2000);
        // Until the verdict, closing must not fold a foreign file's log into it.
        sqlite3_db_config(a.db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        // One game owns its progress file while it runs: holding the lock for the whole session
        // spares every flush its lock calls and keeps the log index in memory, not in a -shm
        // file. A second copy of the game finds the file busy and plays on a copy of it.
        rc = sqlite3_exec(a.db, "PRAGMA locking_mode=EXCLUSIVE", nullptr, nullptr, nullptr);
    }
    if (rc == SQLITE_OK) {
        a.reading = JudgeStore(a.db);
        a.outcome = OutcomeOf(a.reading.kind);
        if (a.outcome == Outcome::Ready) {
            sqlite3_db_config(a.db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
            rc = Setup(a.db);
        }
    }
    if (rc != SQLITE_OK) {
        a.reading.why = a.db ? sqlite3_errmsg(a.db) : sqlite3_errstr(rc);
        a.outcome = Classify(rc);
    }
    if (a.outcome != Outcome::Ready) {
        sqlite3_close_v2(a.db);
        a.db = nullptr;
    }
    return a;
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
    for (const char* suffix : kStoreCompanions) {
        fs::path from = file.string() + suffix;
        if (fs::exists(from, ec)) fs::rename(from, aside.string() + suffix, ec);
    }
    return true;
}

std::shared_ptr<PreferenceStore> Unwritable(const fs::path& dir, const std::string& why,
                                            MemoryStore readable) {
    Log::Error("não dá para gravar as preferências em " + dir.string() + " (" + why +
               "); o jogo continua, mas o progresso não será guardado. Dê permissão de escrita a "
               "essa pasta ou escolha outra com --data-dir");
    return std::make_shared<MemoryStore>(std::move(readable));
}

std::shared_ptr<PreferenceStore> InUse(const fs::path& file) {
    Log::Error("o arquivo de preferências " + file.string() +
               " está aberto por outra cópia do jogo ou outro programa; esta mostra o progresso "
               "guardado, mas não grava nada. Feche a outra cópia para voltar a guardar o "
               "progresso");
    // The other copy holds the file, and its latest flushes may still sit in its log: the
    // reading of a private copy of both replays them up to the last whole commit.
    return std::make_shared<MemoryStore>(ReadStoreFile(file).values);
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

std::string SalvageNote(size_t count) {
    if (count == 0) return " e o jogo começa com preferências novas";
    if (count == 1) return "; o único valor que ainda pôde ser lido dele segue no arquivo novo";
    return "; os " + std::to_string(count) +
           " valores que ainda puderam ser lidos dele seguem no arquivo novo";
}

void Carry(const MemoryStore& from, PreferenceStore& into) {
    for (const auto& [key, value] : from.Entries()) {
        if (const auto* i = std::get_if<int64_t>(&value))
            into.SetInt(key, *i);
        else
            into.SetString(key, std::get<std::string>(value));
    }
    into.Flush();
}

std::shared_ptr<PreferenceStore> Ready(Attempt& a, const fs::path& file, int lock) {
    if (a.reading.skipped > 0)
        Log::Warning(std::to_string(a.reading.skipped) + " valores de tipo desconhecido em " +
                     file.string() + " foram ignorados");
    return std::make_shared<SqliteStore>(a.db, file, std::move(a.reading.values), lock);
}

// The file found is put aside untouched and a fresh one takes its place, holding what could
// still be read from the old one.
std::shared_ptr<PreferenceStore> StartAfresh(const fs::path& dir, const fs::path& file, int lock,
                                             const StoreReading& found) {
    fs::path aside;
    const bool moved = MoveAside(file, aside);
    ::close(lock);
    if (!moved) return Unwritable(dir, "arquivo ilegível que não pôde ser renomeado", found.values);
    const std::string what = found.kind == Kind::Foreign
                                 ? " não é um arquivo de preferências do jogo ("
                                 : " estava danificado (";
    Log::Error("o arquivo de preferências " + file.string() + what + found.why +
               "); ele foi guardado como " + aside.string() +
               SalvageNote(found.values.Entries().size()));
    std::string why;
    bool inUse = false;
    lock = OpenAndLock(file, why, inUse);
    if (inUse) return InUse(file);
    if (lock < 0) return Unwritable(dir, why, found.values);
    Attempt a = TryOpen(file);
    if (a.outcome != Outcome::Ready) {
        ::close(lock);
        if (a.outcome == Outcome::InUse) return InUse(file);
        return Unwritable(dir, a.reading.why, found.values);
    }
    auto store = Ready(a, file, lock);
    if (!found.values.Entries().empty()) Carry(found.values, *store);
    return store;
}

}  // namespace

std::shared_ptr<PreferenceStore> SqliteStore::Open(const fs::path& directory) {
    const fs::path file = directory / kFileName;
    std::string why;
    if (!EnsureDirectory(directory, why)) return Unwritable(directory, why, {});
    bool inUse = false;
    const int lock = OpenAndLock(file, why, inUse);
    if (inUse) return InUse(file);
    if (lock < 0) return Unwritable(directory, why, ReadStoreFile(file).values);
    // The first look is at a copy: a file that is not ours goes aside exactly as it was found.
    StoreReading found = ReadStoreFile(file);
    if (OutcomeOf(found.kind) == Outcome::Corrupt) return StartAfresh(directory, file, lock, found);
    Attempt a = TryOpen(file);
    switch (a.outcome) {
        case Outcome::Ready:
            return Ready(a, file, lock);
        case Outcome::Corrupt:
            return StartAfresh(directory, file, lock, a.reading);
        case Outcome::InUse:
            ::close(lock);
            return InUse(file);
        case Outcome::Unwritable:
            break;
    }
    ::close(lock);
    return Unwritable(directory, a.reading.why, std::move(found.values));
}

MemoryStore SqliteStore::ReadOnly(const fs::path& directory) {
    const fs::path file = directory / kFileName;
    StoreReading r = ReadStoreFile(file);
    const std::string count = std::to_string(r.values.Entries().size());
    switch (r.kind) {
        case Kind::Missing:
        case Kind::Ours:
            break;
        case Kind::Damaged:
            Log::Warning("o arquivo de preferências " + file.string() + " está danificado (" +
                         r.why + "); aqui estão os " + count +
                         " valores que ainda podem ser lidos dele. Ao abrir, o jogo o guarda à "
                         "parte e segue com esses valores");
            break;
        case Kind::Foreign:
            Log::Warning(file.string() + " não é um arquivo de preferências do jogo (" + r.why +
                         "); ao abrir, o jogo o guarda à parte e começa com preferências novas");
            break;
        case Kind::InUse:
        case Kind::Unreadable:
            Log::Warning("não dá para ler o arquivo de preferências " + file.string() + " (" +
                         r.why + ")");
            break;
    }
    return std::move(r.values);
}

}  // namespace platform
