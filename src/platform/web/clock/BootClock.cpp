// In a browser the boot clock is the page's monotonic clock, which starts again at zero with
// every page load. Each load therefore gets a name of its own: a reload is a new start, so the
// trusted clock takes the device clock then (never below its last time), instead of believing
// that only the few seconds on the new page's clock have passed since the last visit.
#include "platform/clock/BootClock.h"

#include <emscripten.h>
#include <unistd.h>

#include <cstdio>

#include "platform/clock/DateTime.h"

namespace platform {

int64_t BootClockTicks() {
    // Milliseconds with a fraction; it counts while the page lives, also while it is hidden.
    return static_cast<int64_t>(emscripten_get_now() * (DateTime::kTicksPerSecond / 1000));
}

std::string BootClockId() {
    static const std::string id = [] {
        // From the page's random source, never from --seed: a seeded test that reloads the page
        // must see a new start, as a player would.
        unsigned char bytes[16] = {};
        if (getentropy(bytes, sizeof bytes) != 0)
            return std::string();  // unknown: every reading behind the last is a new start
        std::string out = "pagina-";
        char hex[3];
        for (unsigned char b : bytes) {
            std::snprintf(hex, sizeof hex, "%02x", b);
            out += hex;
        }
        return out;
    }();
    return id;
}

}  // namespace platform
