// Scene values and stored records are read by the JSON reader: any bytes parse or are refused
// with JsonError, never crash or overflow the stack, and what parses writes out to text that
// parses again to the same text.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/core/Json.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view texto(reinterpret_cast<const char*>(data), size);
    platform::JsonValue v;
    try {
        v = platform::JsonValue::Parse(texto, "fuzz.json");
    } catch (const platform::JsonError&) {
        return 0;
    }
    const std::string uma = v.Dump();
    try {
        if (platform::JsonValue::Parse(uma, "fuzz.json").Dump() != uma) __builtin_trap();
    } catch (const platform::JsonError&) {
        __builtin_trap();  // what we wrote must read back
    }
    return 0;
}
