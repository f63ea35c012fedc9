#pragma once
/// "Erro": the card a window shows when a scene could not be built, instead of a blank screen.
/// It tells the child, kindly, that something went wrong, shows the error's message in small
/// print for a grown-up, and has a big button back to the opening screen.
namespace platform {
class Engine;
}

inline constexpr const char* kCenaErro = "Erro";

void RegisterErro(platform::Engine& engine);
