// The store file as arbitrary bytes: showing it changes nothing, opening never crashes, the store
// that comes out works, and bytes that are no store are kept aside exactly as they were.
#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/core/Log.h"
#include "platform/store/PreferenceDump.h"
#include "platform/store/SqliteStore.h"

namespace {

const std::filesystem::path& FuzzDir() {
    static const std::filesystem::path dir = [] {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "lnl-fuzz-store-XXXXXX").string();
        if (!mkdtemp(pattern.data())) __builtin_trap();
        std::atexit([] { std::filesystem::remove_all(FuzzDir()); });
        return std::filesystem::path(pattern);
    }();
    return dir;
}

std::string ReadAll(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    namespace fs = std::filesystem;
    const fs::path& dir = FuzzDir();
    for (const auto& entry : fs::directory_iterator(dir)) fs::remove_all(entry.path());
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    std::ofstream(dir / platform::SqliteStore::kFileName, std::ios::binary) << bytes;

    platform::Log::Capture quiet;
    // Showing the store reads it and nothing else: the folder holds the same one file after.
    (void)platform::DumpPreferencesJson(platform::SqliteStore::ReadOnly(dir));
    if (std::distance(fs::directory_iterator(dir), fs::directory_iterator()) != 1 ||
        ReadAll(dir / platform::SqliteStore::kFileName) != bytes)
        __builtin_trap();
    {
        auto store = platform::SqliteStore::Open(dir);
        for (const auto& key : store->Keys()) (void)store->GetString(key, "x");
        (void)platform::DumpPreferencesJson(*store);
        store->SetInt("Moedas", 1);
        store->SetString("Missao", "{}");
        if (!store->Flush()) __builtin_trap();
        if (store->GetInt("Moedas") != 1) __builtin_trap();
    }
    const fs::path aside = dir / (std::string(platform::SqliteStore::kFileName) + ".corrompido-1");
    if (fs::exists(aside) && ReadAll(aside) != bytes) __builtin_trap();
    return 0;
}
