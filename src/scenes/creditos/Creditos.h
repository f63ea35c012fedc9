#pragma once
/// "Creditos": who made the game and whose art, letters and sounds it uses, with their licences
/// (assets/CREDITS.md tells the same in full), and a plain line for parents and teachers on
/// privacy. The texts are in scenes/creditos.json.
namespace platform {
class Engine;
}

inline constexpr const char* kCenaCreditos = "Creditos";

void RegisterCreditos(platform::Engine& engine);
