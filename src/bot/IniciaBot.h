#pragma once
/// Starts the built-in player of `--bot[=SKILL]` on an engine: from the next frame on it reads
/// the screen and plays through `input` only, in every scene loaded later too, until the engine
/// goes. Seeded from --seed when one was given. Throws std::invalid_argument for an unknown skill.
#include <string>

namespace platform {
class Engine;
class InputSystem;
}  // namespace platform

class JogadorRobo;

JogadorRobo& IniciaBot(platform::Engine& engine, platform::InputSystem& input,
                       const std::string& habilidade);
