// Judging a store file. A file is ours when it is empty, when it is a sound database with nothing
// in it yet (a first start cut short), or when our table can be read and written exactly as we
// use it. SQLite parses the catalogue for itself, so asking it to prepare our own statements is
// the one test that cannot be fooled by how the catalogue spells things.
#include "platform/store/StoreReader.h"

#include <sqlite3.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <map>

namespace platform {

namespace {

namespace fs = std::filesystem;
using Rows = std::map<std::string, MemoryStore::Value, std::less<>>;
using Kind = StoreReading::Kind;

// Rows in the order of `sql` until the end or the first error, keeping what came before it: a
// file cut short still gives every row on the pages it kept.
int ScanRows(sqlite3* db, const char* sql, Rows& rows, int& skipped) {
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
    if (rc != SQLITE_OK) return rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        const auto* k = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        std::string key(k ? k : "", static_cast<size_t>(sqlite3_column_bytes(stmt, 0)));
        const int type = sqlite3_column_type(stmt, 1);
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
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

// SQLITE_OK, or the code of what went wrong (SQLITE_CORRUPT for a check that found damage).
int QuickCheck(sqlite3* db) {
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &stmt, nullptr);
    if (rc != SQLITE_OK) return rc;
    rc = sqlite3_step(stmt);
    if (rc == SQLITE_ROW) {
        const auto* verdict = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        rc = verdict && std::strcmp(verdict, "ok") == 0 ? SQLITE_OK : SQLITE_CORRUPT;
    }
    sqlite3_finalize(stmt);
    return rc;
}

int CountObjects(sqlite3* db, int64_t& count) {
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(db, "SELECT count(*) FROM sqlite_schema", -1, &stmt, nullptr);
    if (rc != SQLITE_OK) return rc;
    rc = sqlite3_step(stmt);
    if (rc == SQLITE_ROW) {
        count = sqlite3_column_int64(stmt, 0);
        rc = SQLITE_OK;
    }
    sqlite3_finalize(stmt);
    return rc;
}

// Every statement the store runs on its table, prepared and thrown away: preparing writes
// nothing, and a table of another shape fails here rather than at the first flush.
bool HasOurTable(sqlite3* db, std::string& why) {
    for (const char* sql : {"SELECT key, value FROM prefs",
                            "INSERT INTO prefs(key, value) VALUES(?1, ?2) "
                            "ON CONFLICT(key) DO UPDATE SET value = excluded.value",
                            "DELETE FROM prefs WHERE key = ?1"}) {
        sqlite3_stmt* stmt = nullptr;
        const int rc = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
        sqlite3_finalize(stmt);
        if (rc != SQLITE_OK) {
            why = sqlite3_errmsg(db);
            return false;
        }
    }
    return true;
}

StoreReading Failed(sqlite3* db, int rc) {
    StoreReading r;
    switch (rc & 0xff) {
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB:
        case SQLITE_ERROR:
        case SQLITE_SCHEMA:
        case SQLITE_MISMATCH:
        case SQLITE_FORMAT:
        case SQLITE_RANGE:
            r.kind = Kind::Damaged;
            break;
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            r.kind = Kind::InUse;
            break;
        default:
            r.kind = Kind::Unreadable;
            break;
    }
    r.why = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    if (r.why == "not an error") r.why = sqlite3_errstr(rc);
    return r;
}

// What a damaged file still gives: our table read from both ends, so that one bad page in the
// middle costs only the rows on it.
void Salvage(sqlite3* db, StoreReading& r) {
    // A file shorter than its header says is refused whole, unless the catalogue is taken as
    // it is: then SQLite reads the pages the file still has. Nothing here writes.
    sqlite3_db_config(db, SQLITE_DBCONFIG_WRITABLE_SCHEMA, 1, nullptr);
    std::string ignored;
    if (HasOurTable(db, ignored)) {
        Rows rows;
        ScanRows(db, "SELECT key, value FROM prefs ORDER BY key", rows, r.skipped);
        ScanRows(db, "SELECT key, value FROM prefs ORDER BY key DESC", rows, r.skipped);
        r.values.Replace(std::move(rows));
    }
    sqlite3_db_config(db, SQLITE_DBCONFIG_WRITABLE_SCHEMA, 0, nullptr);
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

StoreReading JudgeAt(const std::string& uri, int flags) {
    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2(uri.c_str(), &db, flags | SQLITE_OPEN_URI, nullptr);
    StoreReading r = rc == SQLITE_OK ? JudgeStore(db) : Failed(db, rc);
    // A header that claims a newer file format than SQLite writes opens for reading only, even
    // as a writable copy: adopted as it is, every flush would fail and nothing ever be saved.
    // Its values still read, so it is treated as damaged: aside, and its values carried over.
    if (rc == SQLITE_OK && (flags & SQLITE_OPEN_READWRITE) && r.kind == StoreReading::Kind::Ours &&
        sqlite3_db_readonly(db, "main") == 1) {
        r.kind = StoreReading::Kind::Damaged;
        r.why = "o arquivo só deixa ler, não gravar";
    }
    sqlite3_close_v2(db);
    return r;
}

// A temporary folder of our own, gone with everything in it at the end of the reading.
class PrivateFolder {
  public:
    PrivateFolder() {
        std::error_code ec;
        std::string pattern = (fs::temp_directory_path(ec) / "lnl-preferencias-XXXXXX").string();
        if (!ec && ::mkdtemp(pattern.data())) path_ = pattern;
    }
    ~PrivateFolder() {
        std::error_code ec;
        if (!path_.empty()) fs::remove_all(path_, ec);
    }
    PrivateFolder(const PrivateFolder&) = delete;
    PrivateFolder& operator=(const PrivateFolder&) = delete;
    const fs::path& Path() const { return path_; }

  private:
    fs::path path_;
};

// The file and the journals SQLite would replay, copied writable (a read-only original must
// still replay its journal in the copy). The wal-index is left behind: SQLite rebuilds it.
bool CopyWithJournals(const fs::path& file, const fs::path& copy, std::string& why) {
    for (const char* suffix : {"", "-wal", "-journal"}) {
        const fs::path from = file.string() + suffix;
        const fs::path to = copy.string() + suffix;
        std::error_code ec;
        if (*suffix && !fs::exists(from, ec)) continue;
        if (!fs::copy_file(from, to, ec) || ec) {
            why = ec ? ec.message() : "cópia incompleta";
            return false;
        }
        fs::permissions(to, fs::perms::owner_read | fs::perms::owner_write, ec);
    }
    return true;
}

// A file cut in the middle of a page ends in a page SQLite would read as zeros past the cut:
// rows with their keys and values zeroed. Dropping the broken page from the copy makes it a
// missing page instead, which SQLite refuses rather than invents.
void KeepWholePages(const fs::path& copy) {
    std::error_code ec;
    const uintmax_t size = fs::file_size(copy, ec);
    std::ifstream in(copy, std::ios::binary);
    unsigned char header[18] = {};
    if (ec || !in.read(reinterpret_cast<char*>(header), sizeof header)) return;
    if (std::memcmp(header, "SQLite format 3", 16) != 0) return;
    uintmax_t page = (uintmax_t(header[16]) << 8) | header[17];
    if (page == 1) page = 65536;
    if (page < 512 || (page & (page - 1)) != 0 || size % page == 0) return;
    in.close();
    fs::resize_file(copy, size - size % page, ec);
}

}  // namespace

StoreReading JudgeStore(sqlite3* db) {
    if (int rc = QuickCheck(db); rc != SQLITE_OK) {
        StoreReading r = Failed(db, rc);
        if (r.kind == Kind::Damaged) Salvage(db, r);
        return r;
    }
    int64_t objects = 0;
    if (int rc = CountObjects(db, objects); rc != SQLITE_OK) return Failed(db, rc);
    StoreReading r;
    r.kind = Kind::Ours;
    if (objects == 0) return r;  // nothing in it yet: a first start that was cut short
    if (!HasOurTable(db, r.why)) {
        r.kind = Kind::Foreign;
        return r;
    }
    Rows rows;
    if (int rc = ScanRows(db, "SELECT key, value FROM prefs", rows, r.skipped); rc != SQLITE_OK) {
        StoreReading damaged = Failed(db, rc);
        if (damaged.kind == Kind::Damaged) Salvage(db, damaged);
        return damaged;
    }
    r.values.Replace(std::move(rows));
    return r;
}

StoreReading ReadStoreFile(const fs::path& file) {
    std::error_code ec;
    if (!fs::exists(file, ec)) {
        StoreReading r;
        if (ec) {
            r.kind = Kind::Unreadable;
            r.why = ec.message();
        }
        return r;
    }
    StoreReading r;
    if (::access(file.c_str(), R_OK) != 0) {
        r.kind = Kind::Unreadable;
        r.why = std::strerror(errno);
        return r;
    }
    PrivateFolder folder;
    if (folder.Path().empty()) {
        // No room for a copy: read the file in place as if nothing could ever change it, which
        // creates nothing but cannot see the writes still in its log.
        return JudgeAt(UriEscape(fs::absolute(file, ec).string()) + "?mode=ro&immutable=1",
                       SQLITE_OPEN_READONLY);
    }
    const fs::path copy = folder.Path() / file.filename();
    if (!CopyWithJournals(file, copy, r.why)) {
        r.kind = Kind::Unreadable;
        return r;
    }
    KeepWholePages(copy);
    return JudgeAt(UriEscape(copy.string()), SQLITE_OPEN_READWRITE);
}

}  // namespace platform
