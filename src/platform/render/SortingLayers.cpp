#include "platform/render/SortingLayers.h"

#include <algorithm>
#include <set>
#include <stdexcept>

#include "platform/core/Log.h"

namespace platform {

namespace {

std::vector<std::string>& Table() {
    static std::vector<std::string> names = SortingLayers::DefaultNames();
    return names;
}

// Each unknown name is reported once: a scene with a typo would otherwise flood the log.
std::set<std::string, std::less<>>& Reported() {
    static std::set<std::string, std::less<>> names;
    return names;
}

}  // namespace

std::vector<std::string> SortingLayers::DefaultNames() {
    return {"Fundo", "Default", "Lixo", "Personagens", "Frente", "UI"};
}

void SortingLayers::SetNames(std::vector<std::string> backToFront) {
    if (std::find(backToFront.begin(), backToFront.end(), "Default") == backToFront.end())
        throw std::invalid_argument(
            "the sorting layer table needs a \"Default\" layer: add it to the list");
    Table() = std::move(backToFront);
    Reported().clear();
}

const std::vector<std::string>& SortingLayers::Names() {
    return Table();
}

bool SortingLayers::Exists(std::string_view name) {
    const auto& t = Table();
    return std::find(t.begin(), t.end(), name) != t.end();
}

int SortingLayers::IndexOf(std::string_view name) {
    const auto& t = Table();
    auto it = std::find(t.begin(), t.end(), name);
    if (it != t.end()) return static_cast<int>(it - t.begin());
    if (Reported().find(name) == Reported().end()) {
        Reported().emplace(name);
        Log::Warning("sorting layer \"" + std::string(name) +
                     "\" is not in the layer table; drawing it in \"Default\" (add the layer "
                     "or fix the name)");
    }
    return static_cast<int>(std::find(t.begin(), t.end(), "Default") - t.begin());
}

}  // namespace platform
