#pragma once
/// The whole store as one JSON object for --dump-prefs: members ordered by key (byte order),
/// integers as numbers, texts as strings. Bytes that are not UTF-8 are replaced, never fatal.
#include <string>

#include "platform/store/PreferenceStore.h"

namespace platform {

std::string DumpPreferencesJson(const PreferenceStore& store);

}  // namespace platform
