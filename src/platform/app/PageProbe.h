#pragma once
/// A browser test's look into the running game. The page's script calls the web build's exported
/// functions: lnl_web_probe() answers the JSON text of the probe installed here (what the screen
/// shows, so a test knows where to touch), lnl_web_prefs() the saved progress as --dump-prefs
/// prints it, and lnl_web_flush() saves the progress now (the page calls it when it is hidden or
/// closed). On the desktop the probe is never read.
#include <functional>
#include <string>

namespace platform {

void SetPageProbe(std::function<std::string()> probe);

}  // namespace platform
