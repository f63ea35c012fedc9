#pragma once
/// The pause of "Jogo" on the UI canvas: the round pause button at the top right, the pause
/// panel (hidden until the match pauses) with "Continuar", the sound the game comes back with
/// and "Sair", and the "Sair da partida?" question over it. Built after everything else of the
/// canvas, so that the panel covers the whole match, results and notices included.
#include <string>

#include "platform/core/Scene.h"

class GameManager;
class PausaDaPartida;

/// `cenaMapa`: where leaving the match goes.
PausaDaPartida& BuildPausa(platform::Scene& scene, platform::SceneObject& canvas, GameManager& gm,
                           const std::string& cenaMapa);
