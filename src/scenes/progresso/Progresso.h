#pragma once
/// "Progresso", the "Meu progresso" screen: for each of the six places a bar chart of its last
/// scores (HistoricoDePartidas), and the three items most often put in the wrong basket with
/// their fact and their basket (ContagemDasLicoes), plus how many deliveries went to the wrong
/// basket and how many items ran out of time. It names no one: on a classroom's shared device it
/// is the whole class's. The back button and the back key return to the screen it was opened
/// from (the opening scene when it was the first).
#include <string>

namespace platform {
class Engine;
}

inline constexpr const char* kCenaProgresso = "Progresso";

void RegisterProgresso(platform::Engine& engine);
/// The scene the back button goes to now.
std::string CenaAntesDoProgresso();
