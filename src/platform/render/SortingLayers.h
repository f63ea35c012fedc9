#pragma once
/// The table of world sorting layers, back to front. A drawable names its layer; layers draw in
/// table order and, inside a layer, by the drawable's order (higher in front). The table is
/// configurable (a scene set may replace it before building its objects); an unknown layer name
/// draws in "Default" and is reported once.
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class SortingLayers {
  public:
    /// "Fundo", "Default", "Lixo", "Personagens", "Frente", "UI".
    static std::vector<std::string> DefaultNames();
    /// Replaces the table. An empty list, or one without "Default", is a configuration error.
    static void SetNames(std::vector<std::string> backToFront);
    static const std::vector<std::string>& Names();
    /// Position of `name` in the table; the position of "Default" (reported once) when unknown.
    static int IndexOf(std::string_view name);
    static bool Exists(std::string_view name);
};

}  // namespace platform
