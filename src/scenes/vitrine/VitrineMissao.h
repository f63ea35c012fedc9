#pragma once
/// "VitrineMissao": the mission band over the map on its own, for looking at it and for tests:
/// the band as the map shows it, on the map picture, with the click sound. Everything it does
/// is stored as on the map: a mission started here is the mission of the next match.
namespace platform {
class Engine;
}

void RegisterVitrineMissao(platform::Engine& engine);
