#pragma once
/// The application as the game asks of it: open a web address in the system's browser, quit.
/// Only http:// and https:// addresses are opened (anything else is refused with a log line),
/// so scene data cannot start other programs. Without a window (headless runs, tests) nothing is
/// opened: the address is logged instead. Tests may plug their own opener.
#include <functional>
#include <string>

namespace platform {

class Application {
  public:
    /// True when the address was handed to the browser (or to the plugged opener).
    static bool OpenUrl(const std::string& url);
    /// Asks the frame loop to end after this frame.
    static void Quit();

    using UrlOpener = std::function<bool(const std::string& url)>;
    /// Replaces how addresses are opened; an empty opener restores the default.
    static void SetUrlOpener(UrlOpener opener);
    /// Whether `url` is one the game may open (http or https, no spaces or control characters).
    static bool IsOpenableUrl(const std::string& url);
};

}  // namespace platform
