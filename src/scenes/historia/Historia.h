#pragma once
/// The story comic "Historia": seven pictures in a row that the camera steps through with the
/// arrow buttons (and the back key: back to the opening screen). One step past the last picture,
/// or "Pular", goes on to the map. It plays before the first visit to the map and stays reachable
/// from the opening screen. Values: scenes/telas.json ("historia").
namespace platform {
class Engine;
}

void RegisterHistoria(platform::Engine& engine);
