#include "platform/app/InputScript.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "platform/core/NumberText.h"
#include "platform/core/Printable.h"

namespace platform {

namespace {

[[noreturn]] void Refuse(int line, const std::string& why) {
    throw std::runtime_error("script line " + std::to_string(line) + ": " + why);
}

// A finite number written whole ("0.5", "1e3"), or an error naming what it should have been.
double Number(const std::string& word, int line, const char* what) {
    double value = 0;
    if (!ParseFiniteDouble(word, value))
        Refuse(line, std::string(what) + " must be a finite number, not '" + Printable(word) + "'");
    return value;
}

// Window pixels, well past any screen's edge but never past what a float holds (6e80 is finite
// as a double and infinite as a float).
float Pixel(const std::string& word, int line, const char* what) {
    constexpr double kMaxPixel = 100000;
    const double value = Number(word, line, what);
    if (std::fabs(value) > kMaxPixel)
        Refuse(line, std::string(what) + " must be from -100000 to 100000 pixels, not " +
                         Printable(word));
    return static_cast<float>(value);
}

ScriptEvent ParseLine(const std::vector<std::string>& words, int n, const std::string& text) {
    ScriptEvent e;
    e.line = n;
    if (words.size() < 2)
        Refuse(n, "expected 'T down|move|up X Y' or 'T back|focus-lost|focus-gained', got '" +
                      Printable(text) + "'");
    e.atSeconds = Number(words[0], n, "the time T");
    if (e.atSeconds < 0 || e.atSeconds > InputScript::kMaxSeconds)
        Refuse(n, "the time T must be from 0 to " + std::to_string(int(InputScript::kMaxSeconds)) +
                      " seconds, not " + Printable(words[0]));
    const std::string& kind = words[1];
    size_t expected = 4;
    if (kind == "back") {
        e.kind = ScriptEvent::Kind::Back;
        expected = 2;
    } else if (kind == "focus-lost") {
        e.kind = ScriptEvent::Kind::FocusLost;
        expected = 2;
    } else if (kind == "focus-gained") {
        e.kind = ScriptEvent::Kind::FocusGained;
        expected = 2;
    } else if (kind == "down") {
        e.kind = ScriptEvent::Kind::Down;
    } else if (kind == "move") {
        e.kind = ScriptEvent::Kind::Move;
    } else if (kind == "up") {
        e.kind = ScriptEvent::Kind::Up;
    } else {
        Refuse(n, "unknown event '" + Printable(kind) +
                      "' (down, move, up, back, focus-lost or focus-gained)");
    }
    if (words.size() < expected) Refuse(n, "'" + kind + "' needs the pixel X Y after it");
    if (words.size() > expected)
        Refuse(n, "unexpected '" + Printable(words[expected]) + "' after the event");
    if (expected == 4) {
        e.x = Pixel(words[2], n, "X");
        e.y = Pixel(words[3], n, "Y");
    }
    return e;
}

}  // namespace

InputScript InputScript::Parse(std::istream& in) {
    InputScript s;
    std::string line;
    for (int n = 1; std::getline(in, line); ++n) {
        const std::string text = line;
        const auto hash = line.find('#');
        if (hash != std::string::npos) line.resize(hash);
        std::istringstream split(line);
        std::vector<std::string> words;
        for (std::string w; split >> w;) words.push_back(w);
        if (words.empty()) continue;
        s.events_.push_back(ParseLine(words, n, text));
    }
    std::stable_sort(
        s.events_.begin(), s.events_.end(),
        [](const ScriptEvent& a, const ScriptEvent& b) { return a.atSeconds < b.atSeconds; });
    return s;
}

InputScript InputScript::Load(const std::string& path) {
    std::error_code ec;
    const auto status = std::filesystem::status(path, ec);
    const std::string name = "the script '" + Printable(path) + "'";
    if (ec || !std::filesystem::exists(status)) throw std::runtime_error(name + " does not exist");
    if (!std::filesystem::is_regular_file(status))
        throw std::runtime_error(name + " is not a regular file");
    if (std::filesystem::file_size(path, ec) > kMaxBytes || ec)
        throw std::runtime_error(name + " is larger than " + std::to_string(kMaxBytes >> 20) +
                                 " MiB: a script is a few lines of text");
    std::ifstream f(path);
    if (!f) throw std::runtime_error("cannot read " + name);
    return Parse(f);
}

std::vector<ScriptEvent> InputScript::TakeDue(double nowSeconds) {
    std::vector<ScriptEvent> due;
    // A small tolerance keeps "at 1.0" in the frame whose clock reads 0.99999999.
    while (next_ < events_.size() && events_[next_].atSeconds <= nowSeconds + 1e-9)
        due.push_back(events_[next_++]);
    return due;
}

}  // namespace platform
