#pragma once
/// Every scene of the game, registered with the engine, and the scene the game opens with.
#include <string>
#include <vector>

namespace platform {
class Engine;
}

void RegistraCenas(platform::Engine& engine);
/// The scene a plain start opens.
std::string CenaInicial();
/// The scenes the built-in player can play from: the match, and the opening screen (it plays
/// through the menus to the place of --place).
std::vector<std::string> CenasDoRobo();
/// Where a child who leaves a match goes: the map.
std::string CenaDoMapa();
/// The card shown when a scene could not be built.
std::string CenaDeErro();
/// Records place `lugar` (0..5) as the map's choice, for a match opened directly.
void EscolheLugar(int lugar);
