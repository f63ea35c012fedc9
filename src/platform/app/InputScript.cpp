#include "platform/app/InputScript.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace platform {

InputScript InputScript::Parse(std::istream& in) {
    InputScript s;
    std::string line;
    for (int n = 1; std::getline(in, line); ++n) {
        const auto hash = line.find('#');
        if (hash != std::string::npos) line.resize(hash);
        std::istringstream words(line);
        std::string kind;
        ScriptEvent e;
        if (!(words >> e.atSeconds)) {
            if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
            throw std::runtime_error("script line " + std::to_string(n) +
                                     ": expected 'T down|move|up X Y', got '" + line + "'");
        }
        if (!(words >> kind) || e.atSeconds < 0)
            throw std::runtime_error("script line " + std::to_string(n) + ": missing event kind");
        if (kind == "back") {
            e.kind = ScriptEvent::Kind::Back;
        } else {
            if (kind == "down")
                e.kind = ScriptEvent::Kind::Down;
            else if (kind == "move")
                e.kind = ScriptEvent::Kind::Move;
            else if (kind == "up")
                e.kind = ScriptEvent::Kind::Up;
            else
                throw std::runtime_error("script line " + std::to_string(n) + ": unknown event '" +
                                         kind + "' (down, move, up or back)");
            if (!(words >> e.x >> e.y))
                throw std::runtime_error("script line " + std::to_string(n) + ": missing X Y");
        }
        s.events_.push_back(e);
    }
    std::stable_sort(
        s.events_.begin(), s.events_.end(),
        [](const ScriptEvent& a, const ScriptEvent& b) { return a.atSeconds < b.atSeconds; });
    return s;
}

InputScript InputScript::Load(const std::string& path) {
    std::ifstream f(path);
    if (!f) throw std::runtime_error("cannot read the script '" + path + "'");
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
