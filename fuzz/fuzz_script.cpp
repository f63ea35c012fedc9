// A pointer script is a file given on the command line: any bytes are read as events in time
// order within the allowed times, or refused with a message that prints safely.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <stdexcept>
#include <string>

#include "platform/app/InputScript.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    try {
        const auto script = platform::InputScript::Parse(in);
        double antes = 0;
        for (const auto& e : script.Events()) {
            if (!(e.atSeconds >= antes) || e.atSeconds > platform::InputScript::kMaxSeconds ||
                !std::isfinite(e.x) || !std::isfinite(e.y))
                __builtin_trap();
            antes = e.atSeconds;
        }
    } catch (const std::runtime_error& e) {
        for (const char* c = e.what(); *c; ++c)
            if (static_cast<unsigned char>(*c) < 0x20) __builtin_trap();  // raw control byte
    }
    return 0;
}
