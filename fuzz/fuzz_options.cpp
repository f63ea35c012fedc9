// The command line as arbitrary words (the bytes split at zero bytes): parsing never crashes,
// and what it accepts is in range, finite and bounded; a refusal prints safely.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/app/Options.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<std::string> args(1);
    for (size_t i = 0; i < size; ++i) {
        if (data[i] == 0)
            args.emplace_back();
        else
            args.back() += static_cast<char>(data[i]);
    }
    const auto r = platform::ParseOptions(args);
    if (!r.error.empty()) {
        for (unsigned char c : r.error)
            if (c < 0x20) __builtin_trap();
        return 0;
    }
    const platform::Options& o = r.options;
    if (o.width < 64 || o.height < 64 || int64_t{o.width} * o.height > 40'000'000) __builtin_trap();
    if (o.fixedDt && !(*o.fixedDt > 0 && *o.fixedDt <= 1)) __builtin_trap();
    for (const auto& c : o.captures)
        if (!std::isfinite(c.atSeconds) || c.atSeconds < 0 || c.file.empty()) __builtin_trap();
    if (o.place && (*o.place < 0 || *o.place > 5)) __builtin_trap();
    return 0;
}
