#pragma once
/// Reading a store file and judging it before anything writes to it. ReadStoreFile copies the
/// file and its journals into a private temporary folder and opens only the copy, so nothing
/// next to the file is created, changed or moved (--dump-prefs, and the first look at every
/// start). JudgeStore reads an open connection with statements that write nothing.
#include <filesystem>
#include <string>

#include "platform/store/MemoryStore.h"

struct sqlite3;

namespace platform {

struct StoreReading {
    enum class Kind {
        Missing,     // no file
        Ours,        // a store of ours (or an empty file): `values` is all of it
        Damaged,     // a store cut short or scribbled on: `values` is what could still be read
        Foreign,     // a sound database that is no store of ours: no values
        InUse,       // another copy of the game holds the file
        Unreadable,  // the file could not be judged (permissions, I/O, no room to copy it)
    };
    Kind kind = Kind::Missing;
    MemoryStore values;
    int skipped = 0;  // rows of a kind we never write (real, blob, null), left out of `values`
    std::string why;  // what was wrong, for every kind but Missing and Ours
};

StoreReading ReadStoreFile(const std::filesystem::path& file);

/// The verdict on the database open in `db`, with its values.
StoreReading JudgeStore(sqlite3* db);

/// The companions SQLite keeps next to a database file: they belong to it wherever it goes.
inline constexpr const char* kStoreCompanions[] = {"-wal", "-shm", "-journal"};

}  // namespace platform
