#pragma once
/// The opening screen "Abertura", the game's default start: the title, Quinzo waving, a big play
/// button (to the story the first time, to the map afterwards), the story button, the home
/// button behind a grown-up gate, the settings and credits in the top-left corner, and the back
/// key that quits. Values: scenes/telas.json
/// ("abertura").
namespace platform {
class Engine;
}

void RegisterAbertura(platform::Engine& engine);
