#include "platform/store/SqliteStore.h"

#include <sqlite3.h>
#include <unistd.h>

#include "platform/core/Log.h"
#include "platform/store/DeviceStorage.h"

namespace platform {

namespace {

bool Run(sqlite3_stmt* stmt) {
    int rc = sqlite3_step(stmt);
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
    return rc == SQLITE_DONE;
}

sqlite3_stmt* Prepare(sqlite3* db, const char* sql) {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &stmt, nullptr) != SQLITE_OK) {
        sqlite3_finalize(stmt);
        return nullptr;
    }
    return stmt;
}

}  // namespace

SqliteStore::SqliteStore(sqlite3* db, std::filesystem::path file, MemoryStore loaded, int lock)
    : db_(db), lock_(lock), file_(std::move(file)), cache_(std::move(loaded)) {}

SqliteStore::~SqliteStore() {
    Flush();
    for (sqlite3_stmt* s : {sql_.begin, sql_.commit, sql_.rollback, sql_.upsert, sql_.remove})
        sqlite3_finalize(s);
    sqlite3_close_v2(db_);
    // Last: closing any descriptor of the file drops every lock this process holds on it,
    // SQLite's included.
    if (lock_ >= 0) ::close(lock_);
}

bool SqliteStore::PrepareStatements() {
    // Once each: a statement that failed to prepare is tried again at the next flush.
    auto ready = [this](sqlite3_stmt*& stmt, const char* sql) {
        if (!stmt) stmt = Prepare(db_, sql);
        return stmt != nullptr;
    };
    return ready(sql_.begin, "BEGIN IMMEDIATE") && ready(sql_.commit, "COMMIT") &&
           ready(sql_.rollback, "ROLLBACK") &&
           ready(sql_.upsert,
                 "INSERT INTO prefs(key, value) VALUES(?1, ?2) "
                 "ON CONFLICT(key) DO UPDATE SET value = excluded.value") &&
           ready(sql_.remove, "DELETE FROM prefs WHERE key = ?1");
}

std::optional<int64_t> SqliteStore::FindInt(std::string_view key) const {
    return cache_.FindInt(key);
}

std::optional<std::string> SqliteStore::FindString(std::string_view key) const {
    return cache_.FindString(key);
}

void SqliteStore::SetInt(std::string_view key, int64_t value) {
    cache_.SetInt(key, value);
    pending_.insert_or_assign(std::string(key), false);
}

void SqliteStore::SetString(std::string_view key, std::string_view value) {
    cache_.SetString(key, value);
    pending_.insert_or_assign(std::string(key), false);
}

bool SqliteStore::HasKey(std::string_view key) const {
    return cache_.HasKey(key);
}

void SqliteStore::DeleteKey(std::string_view key) {
    if (!cache_.HasKey(key)) return;
    cache_.DeleteKey(key);
    pending_.insert_or_assign(std::string(key), true);
}

std::vector<std::string> SqliteStore::Keys() const {
    return cache_.Keys();
}

bool SqliteStore::Flush() {
    if (pending_.empty()) return true;
    // One transaction for the whole batch: after a crash the file holds either every write of
    // this flush or none of them, never half a purchase.
    if (!PrepareStatements() || !Run(sql_.begin)) {
        Log::Error(std::string("as preferências não foram gravadas em ") + file_.string() + ": " +
                   sqlite3_errmsg(db_) +
                   "; elas ficam na memória e a gravação será tentada de novo");
        return false;
    }
    if (!WritePending() || !Run(sql_.commit)) {
        std::string why = sqlite3_errmsg(db_);
        Run(sql_.rollback);
        Log::Error("as preferências não foram gravadas em " + file_.string() + ": " + why +
                   "; elas ficam na memória e a gravação será tentada de novo (verifique o espaço "
                   "livre no disco)");
        return false;
    }
    pending_.clear();
    SyncDeviceStorage();
    return true;
}

bool SqliteStore::WritePending() {
    for (const auto& [key, deleted] : pending_) {
        sqlite3_stmt* s = deleted ? sql_.remove : sql_.upsert;
        sqlite3_bind_text(s, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        if (!deleted) {
            if (auto i = cache_.FindInt(key)) {
                sqlite3_bind_int64(s, 2, *i);
            } else {
                auto text = cache_.FindString(key).value_or("");
                sqlite3_bind_text(s, 2, text.data(), static_cast<int>(text.size()),
                                  SQLITE_TRANSIENT);
            }
        }
        if (!Run(s)) return false;
    }
    return true;
}

}  // namespace platform
