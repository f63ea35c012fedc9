#include "platform/store/PreferenceDump.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace platform {

std::string DumpPreferencesJson(const PreferenceStore& store) {
    auto keys = store.Keys();
    // Keys() promises order, but the dump is read by tools and people: never trust it twice.
    std::sort(keys.begin(), keys.end());
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    for (const auto& key : keys) {
        if (auto i = store.FindInt(key)) {
            out[key] = *i;
        } else if (auto s = store.FindString(key)) {
            out[key] = *s;
        }
    }
    return out.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace platform
