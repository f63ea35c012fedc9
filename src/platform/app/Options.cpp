#include "platform/app/Options.h"

#include <charconv>
#include <stdexcept>

#include "platform/core/NumberText.h"
#include "platform/core/Printable.h"

namespace platform {

namespace {

template <class T>
bool ParseNumber(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

// A drawing surface of 16384x16384 takes 1 GiB for each copy of the frame.
constexpr int kMaxSide = 8192;
constexpr int64_t kMaxPixels = 40'000'000;
// Headless runs go on until their captures and script are done: keep those in reach.
constexpr double kMaxCaptureSeconds = 3600;

struct Parser {
    const std::vector<std::string>& args;
    size_t i = 0;
    std::string error;

    bool Value(const std::string& flag, std::string& out) {
        if (i + 1 >= args.size()) {
            error = flag + " needs a value (see --help)";
            return false;
        }
        out = args[++i];
        if (out.empty()) {
            error = flag + " needs a value, not an empty text (see --help)";
            return false;
        }
        return true;
    }
};

bool ParseSize(const std::string& v, Options& o) {
    const auto x = v.find('x');
    if (x == std::string::npos) return false;
    return ParseNumber(v.substr(0, x), o.width) && ParseNumber(v.substr(x + 1), o.height) &&
           o.width >= 64 && o.height >= 64 && o.width <= kMaxSide && o.height <= kMaxSide &&
           int64_t{o.width} * o.height <= kMaxPixels;
}

bool ParseCapture(const std::string& v, Options& o) {
    const auto colon = v.find(':');
    if (colon == std::string::npos || colon + 1 >= v.size()) return false;
    CaptureRequest c;
    if (!ParseFiniteDouble(v.substr(0, colon), c.atSeconds) || c.atSeconds < 0 ||
        c.atSeconds > kMaxCaptureSeconds)
        return false;
    c.file = v.substr(colon + 1);
    o.captures.push_back(c);
    return true;
}

}  // namespace

ParseResult ParseOptions(const std::vector<std::string>& args) {
    ParseResult r;
    Options& o = r.options;
    Parser p{args, 0, {}};
    auto fail = [&](const std::string& msg) {
        r.error = msg;
        return r;
    };
    for (; p.i < args.size(); ++p.i) {
        const std::string& a = args[p.i];
        std::string v;
        if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--version") {
            o.version = true;
        } else if (a == "--headless") {
            o.headless = true;
        } else if (a == "--no-draw") {
            o.noDraw = true;
        } else if (a == "--dump-prefs") {
            o.dumpPrefs = true;
        } else if (a == "--bot") {
            o.bot = "";
        } else if (a.rfind("--bot=", 0) == 0) {
            o.bot = a.substr(6);
        } else if (a == "--scene") {
            if (!p.Value(a, o.scene)) return fail(p.error);
        } else if (a == "--place") {
            int n = 0;
            if (!p.Value(a, v)) return fail(p.error);
            if (!ParseNumber(v, n) || n < 0 || n > 5)
                return fail("--place takes a place number from 0 to 5, not '" + Printable(v) + "'");
            o.place = n;
        } else if (a == "--data-dir") {
            if (!p.Value(a, o.dataDir)) return fail(p.error);
        } else if (a == "--size") {
            if (!p.Value(a, v)) return fail(p.error);
            if (!ParseSize(v, o))
                return fail("--size takes WIDTHxHEIGHT in pixels, each side from 64 to " +
                            std::to_string(kMaxSide) + " and " + std::to_string(kMaxPixels) +
                            " pixels at most, e.g. 1280x800");
        } else if (a == "--renderer") {
            if (!p.Value(a, v)) return fail(p.error);
            if (v != "software" && v != "accelerated")
                return fail("--renderer knows only 'software' and 'accelerated', not '" +
                            Printable(v) + "'");
            o.softwareRenderer = v == "software";
            o.acceleratedRenderer = v == "accelerated";
        } else if (a == "--fixed-dt") {
            double d = 0;
            if (!p.Value(a, v)) return fail(p.error);
            if (!ParseFiniteDouble(v, d) || d <= 0 || d > 1)
                return fail(
                    "--fixed-dt takes seconds per frame above 0 and up to 1, e.g. 0.0166667");
            o.fixedDt = d;
        } else if (a == "--frames") {
            int64_t n = 0;
            if (!p.Value(a, v)) return fail(p.error);
            if (!ParseNumber(v, n) || n < 0) return fail("--frames takes a frame count, e.g. 600");
            o.frames = n;
        } else if (a == "--seed") {
            uint64_t n = 0;
            if (!p.Value(a, v)) return fail(p.error);
            if (!ParseNumber(v, n)) return fail("--seed takes a whole number");
            o.seed = n;
        } else if (a == "--script") {
            if (!p.Value(a, o.script)) return fail(p.error);
        } else if (a == "--capture") {
            if (!p.Value(a, v)) return fail(p.error);
            if (!ParseCapture(v, o))
                return fail("--capture takes SECONDS:FILE.png with SECONDS from 0 to " +
                            std::to_string(int(kMaxCaptureSeconds)) + ", e.g. 2.5:jogo.png");
        } else {
            return fail("unknown option '" + Printable(a) + "' (see --help)");
        }
    }
    if (o.frames && (o.fixedDt || o.headless)) {
        const double dt = o.fixedDt ? *o.fixedDt : kHeadlessFrameSeconds;
        const double end = double(*o.frames) * dt;
        for (const CaptureRequest& c : o.captures)
            if (c.atSeconds > end + 1e-9)
                return fail("--capture at " + ShortNumber(c.atSeconds) +
                            " s comes after the run ends (" + std::to_string(*o.frames) +
                            " frames of " + ShortNumber(dt) + " s): it would never be saved");
    }
    if (o.noDraw && !o.headless) return fail("--no-draw goes with --headless");
    if (o.noDraw && !o.captures.empty())
        return fail("--no-draw draws nothing, so --capture would never be saved");
    if (o.place && !o.scene.empty() && o.scene != "Jogo")
        return fail("--place goes with --scene Jogo");
    return r;
}

std::string UsageText() {
    return R"(Lixo no Lugar — um jogo para aprender a separar o lixo.

usage: lixo-no-lugar [options]
  --scene NAME          start in scene NAME (default: the opening scene)
  --place N             with --scene Jogo: play at place N (0..5) as if chosen on the map
  --data-dir DIR        where the saved progress lives
  --size WxH            window (or headless surface) size in pixels, default 1280x800
  --renderer software   draw with the software renderer also in a window
  --renderer accelerated  keep SDL's accelerated renderer even where OpenGL is drawn
                        on the CPU (there the software renderer is the default)
  --headless            no window and no audio device; draws to an off-screen surface
  --no-draw             with --headless: draw nothing, so bot and soak runs go at
                        simulation speed
  --fixed-dt S          every frame advances exactly S seconds
  --frames N            quit after N frames
  --seed N              seed every random source
  --script FILE         replay pointer input: lines "T down|move|up X Y"
                        (T game seconds; X Y window pixels from the top-left corner),
                        "T back", "T focus-lost", "T focus-gained"
  --capture T:FILE.png  save the frame drawn at game time T (repeatable)
  --bot[=SKILL]         a built-in player plays by pointer input only
  --dump-prefs          print the whole saved progress as one JSON object and exit
  --help, --version
)";
}

}  // namespace platform
