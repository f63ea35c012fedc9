#pragma once
/// The command line of the game. Parse() never exits: it returns the options or the message of
/// the first mistake, so that main decides what to print.
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace platform {

/// Every frame of a headless run without --fixed-dt lasts this long.
inline constexpr double kHeadlessFrameSeconds = 1.0 / 60;

/// A mistake on the command line found after parsing (a script that cannot be read, a scene
/// that does not exist): main prints it like a parsing mistake and exits with status 2.
class UsageError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

struct CaptureRequest {
    double atSeconds = 0;
    std::string file;
};

struct Options {
    std::string scene;  // empty: the opening scene
    std::optional<int> place;
    std::string dataDir;
    int width = 1280, height = 800;
    bool softwareRenderer = false;
    bool headless = false;
    std::optional<double> fixedDt;
    std::optional<int64_t> frames;
    std::optional<uint64_t> seed;
    std::string script;
    std::vector<CaptureRequest> captures;
    std::optional<std::string> bot;  // skill name; "" for the default skill
    bool dumpPrefs = false;
    bool help = false;
    bool version = false;
};

struct ParseResult {
    Options options;
    std::string error;  // empty when the line was understood
};

ParseResult ParseOptions(const std::vector<std::string>& args);
std::string UsageText();

}  // namespace platform
