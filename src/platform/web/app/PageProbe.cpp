#include "platform/app/PageProbe.h"

#include <emscripten.h>

#include "platform/store/PreferenceDump.h"
#include "platform/store/PreferenceStore.h"

namespace platform {

namespace {

std::function<std::string()>& Probe() {
    static std::function<std::string()> probe;
    return probe;
}

// The answer stays valid until the next call: the page copies it out at once.
const char* Answer(std::string text) {
    static std::string last;
    last = std::move(text);
    return last.c_str();
}

}  // namespace

void SetPageProbe(std::function<std::string()> probe) {
    Probe() = std::move(probe);
}

}  // namespace platform

extern "C" {

EMSCRIPTEN_KEEPALIVE const char* lnl_web_probe() {
    return platform::Answer(platform::Probe() ? platform::Probe()() : std::string("null"));
}

EMSCRIPTEN_KEEPALIVE const char* lnl_web_prefs() {
    return platform::Answer(platform::DumpPreferencesJson(platform::PreferenceStore::Current()));
}

// Page hidden, closed or reloaded: the frame loop may never run again, so nothing waits for it.
EMSCRIPTEN_KEEPALIVE void lnl_web_flush() {
    platform::PreferenceStore::Current().Flush();
}

}  // extern "C"
