#include "platform/store/SqliteStore.h"

#include <sqlite3.h>

#include "platform/core/Log.h"

namespace platform {

namespace {

class Statement {
  public:
    Statement(sqlite3* db, const char* sql) {
        rc_ = sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr);
    }
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    bool Ok() const { return rc_ == SQLITE_OK; }
    sqlite3_stmt* Get() const { return stmt_; }

  private:
    sqlite3_stmt* stmt_ = nullptr;
    int rc_;
};

bool Exec(sqlite3* db, const char* sql) {
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

bool Run(sqlite3_stmt* stmt) {
    int rc = sqlite3_step(stmt);
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
    return rc == SQLITE_DONE;
}

}  // namespace

SqliteStore::SqliteStore(sqlite3* db, std::filesystem::path file, MemoryStore loaded)
    : db_(db), file_(std::move(file)), cache_(std::move(loaded)) {}

SqliteStore::~SqliteStore() {
    Flush();
    sqlite3_close_v2(db_);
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
    if (!Exec(db_, "BEGIN IMMEDIATE")) {
        Log::Error(std::string("as preferências não foram gravadas em ") + file_.string() + ": " +
                   sqlite3_errmsg(db_) +
                   "; elas ficam na memória e a gravação será tentada de novo");
        return false;
    }
    if (!WritePending() || !Exec(db_, "COMMIT")) {
        std::string why = sqlite3_errmsg(db_);
        Exec(db_, "ROLLBACK");
        Log::Error("as preferências não foram gravadas em " + file_.string() + ": " + why +
                   "; elas ficam na memória e a gravação será tentada de novo (verifique o espaço "
                   "livre no disco)");
        return false;
    }
    pending_.clear();
    return true;
}

bool SqliteStore::WritePending() {
    Statement upsert(db_,
                     "INSERT INTO prefs(key, value) VALUES(?1, ?2) "
                     "ON CONFLICT(key) DO UPDATE SET value = excluded.value");
    Statement remove(db_, "DELETE FROM prefs WHERE key = ?1");
    if (!upsert.Ok() || !remove.Ok()) return false;
    for (const auto& [key, deleted] : pending_) {
        sqlite3_stmt* s = deleted ? remove.Get() : upsert.Get();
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
