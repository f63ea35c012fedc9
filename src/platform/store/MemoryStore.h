#pragma once
/// A preference store that lives in memory only: the default store, the store of tests, and
/// the fallback when the data directory cannot be written. Flush() always succeeds and keeps
/// nothing. Values keep their kind: an integer is not found by FindString and vice versa.
#include <map>
#include <variant>

#include "platform/store/PreferenceStore.h"

namespace platform {

class MemoryStore : public PreferenceStore {
  public:
    using Value = std::variant<int64_t, std::string>;

    std::optional<int64_t> FindInt(std::string_view key) const override;
    std::optional<std::string> FindString(std::string_view key) const override;
    void SetInt(std::string_view key, int64_t value) override;
    void SetString(std::string_view key, std::string_view value) override;
    bool HasKey(std::string_view key) const override;
    void DeleteKey(std::string_view key) override;
    bool Flush() override { return true; }
    std::vector<std::string> Keys() const override;

    /// Every entry, ordered by key (byte order).
    const std::map<std::string, Value, std::less<>>& Entries() const { return values_; }
    /// Replaces every entry at once (used when a file's content is loaded).
    void Replace(std::map<std::string, Value, std::less<>> values) { values_ = std::move(values); }

  private:
    std::map<std::string, Value, std::less<>> values_;
};

}  // namespace platform
