#pragma once
/// The match's signs (AvisosPartida) as the scene holds them, with their looks from
/// scenes/jogo_hud.json ("avisos"): a red "−3 s" with a white rim that shrinks into the time
/// bar, a yellow "Nível 2!" that pops out of a burst of stars, and an orange notice of a wave
/// lost to organic waste. `alturaVisivel` is the view's height in world units.
#include "platform/core/Scene.h"

class AvisosPartida;

AvisosPartida& BuildAvisos(platform::Scene& scene, float alturaVisivel);
