#pragma once
/// The preference store kept in a SQLite file (mode 0600, WAL) inside a data directory.
/// Reads come from memory; writes are visible at once and become durable together, in one
/// transaction, at Flush() (the destructor flushes too). Open() never fails and never destroys
/// a file: a file that is damaged or not a store is renamed aside exactly as it was found, and a
/// fresh one started with every value that could still be read from it; a directory that cannot
/// be written, or a file another copy of the game holds, yields an in-memory store holding what
/// could be read. Each of those outcomes writes one clear log line.
#include <filesystem>
#include <map>

#include "platform/store/MemoryStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

class SqliteStore : public PreferenceStore {
  public:
    static constexpr const char* kFileName = "preferencias.sqlite";

    /// The store of `directory` (created if missing): a SqliteStore, or a MemoryStore when the
    /// directory cannot be written.
    static std::shared_ptr<PreferenceStore> Open(const std::filesystem::path& directory);
    /// What --dump-prefs shows: the store of `directory` read from a private copy, so that
    /// nothing in the directory is created, changed or moved. A missing file is an empty store;
    /// a damaged one gives what can still be read, a foreign one nothing, each with a log line.
    static MemoryStore ReadOnly(const std::filesystem::path& directory);

    ~SqliteStore() override;
    SqliteStore(const SqliteStore&) = delete;
    SqliteStore& operator=(const SqliteStore&) = delete;

    std::optional<int64_t> FindInt(std::string_view key) const override;
    std::optional<std::string> FindString(std::string_view key) const override;
    void SetInt(std::string_view key, int64_t value) override;
    void SetString(std::string_view key, std::string_view value) override;
    bool HasKey(std::string_view key) const override;
    void DeleteKey(std::string_view key) override;
    bool Flush() override;
    std::vector<std::string> Keys() const override;

    const std::filesystem::path& FilePath() const { return file_; }

    /// Takes ownership of an open connection whose table is ready and whose rows are `loaded`,
    /// and of `lock`, a descriptor of the file that holds the game's lock on it (-1 for none).
    SqliteStore(sqlite3* db, std::filesystem::path file, MemoryStore loaded, int lock = -1);

  private:
    /// The statements of a flush, prepared once: parsing SQL on every save cost more than the
    /// save itself.
    struct Statements {
        sqlite3_stmt* begin = nullptr;
        sqlite3_stmt* commit = nullptr;
        sqlite3_stmt* rollback = nullptr;
        sqlite3_stmt* upsert = nullptr;
        sqlite3_stmt* remove = nullptr;
    };

    bool PrepareStatements();
    bool WritePending();

    sqlite3* db_;
    int lock_;
    Statements sql_;
    std::filesystem::path file_;
    MemoryStore cache_;
    std::map<std::string, bool, std::less<>> pending_;  // key -> deleted since last flush
};

}  // namespace platform
