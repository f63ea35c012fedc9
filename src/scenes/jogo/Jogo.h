#pragma once
/// The match scene "Jogo": camera with its three views, the driver with its full-screen touch
/// box, walls, baskets' target areas, the item template, the background of the selected place,
/// and the pieces the other match components build. Values come from scenes/jogo.json.
namespace platform {
class Engine;
}

void RegisterJogo(platform::Engine& engine);
