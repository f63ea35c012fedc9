#pragma once
/// The persistent key-value preference store: integer and text values under case-sensitive keys.
/// Writes are visible at once to readers; they become durable at Flush() (and at pause and quit,
/// which the engine turns into Flush(): see FlushOnLeave). One store is current at a time
/// (`Current()`); tests install an in-memory one.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class PreferenceStore {
  public:
    virtual ~PreferenceStore() = default;

    virtual std::optional<int64_t> FindInt(std::string_view key) const = 0;
    virtual std::optional<std::string> FindString(std::string_view key) const = 0;
    virtual void SetInt(std::string_view key, int64_t value) = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;
    virtual bool HasKey(std::string_view key) const = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    /// Makes every write so far durable. Returns false (and logs why) when it could not.
    virtual bool Flush() = 0;
    /// Every key, sorted, for --dump-prefs and diagnostics.
    virtual std::vector<std::string> Keys() const = 0;

    int64_t GetInt(std::string_view key, int64_t fallback = 0) const {
        return FindInt(key).value_or(fallback);
    }
    std::string GetString(std::string_view key, std::string_view fallback = {}) const {
        auto v = FindString(key);
        return v ? *v : std::string(fallback);
    }

    /// The store the game uses. Never null: an in-memory store until the app opens a file.
    static PreferenceStore& Current();
    static void SetCurrent(std::shared_ptr<PreferenceStore> store);
};

}  // namespace platform
