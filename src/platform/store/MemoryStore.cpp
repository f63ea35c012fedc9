#include "platform/store/MemoryStore.h"

namespace platform {

std::optional<int64_t> MemoryStore::FindInt(std::string_view key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    if (const auto* v = std::get_if<int64_t>(&it->second)) return *v;
    return std::nullopt;
}

std::optional<std::string> MemoryStore::FindString(std::string_view key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    if (const auto* v = std::get_if<std::string>(&it->second)) return *v;
    return std::nullopt;
}

void MemoryStore::SetInt(std::string_view key, int64_t value) {
    values_.insert_or_assign(std::string(key), Value(value));
}

void MemoryStore::SetString(std::string_view key, std::string_view value) {
    values_.insert_or_assign(std::string(key), Value(std::string(value)));
}

bool MemoryStore::HasKey(std::string_view key) const {
    return values_.find(key) != values_.end();
}

void MemoryStore::DeleteKey(std::string_view key) {
    auto it = values_.find(key);
    if (it != values_.end()) values_.erase(it);
}

std::vector<std::string> MemoryStore::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(values_.size());
    for (const auto& [k, v] : values_) keys.push_back(k);
    return keys;
}

}  // namespace platform
