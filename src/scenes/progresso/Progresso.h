#pragma once
/// "Progresso", the "Meu progresso" screen opened from the map: for each of the six places a bar
/// chart of its last scores (HistoricoDePartidas), and the three items most often put in the
/// wrong basket with their fact and their basket (ContagemDasLicoes), beside how many deliveries
/// went to the wrong basket and how many items ran out of time. It names no one: on a
/// classroom's shared device it is the whole class's. The back button and the back key return
/// to the map.
namespace platform {
class Engine;
}

void RegisterProgresso(platform::Engine& engine);
