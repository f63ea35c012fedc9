#pragma once
/// The results panel of "Jogo": built under `canvas`, inactive until the match ends; the
/// driver's `pontuacao` is the returned component's object. It shows the record caption and
/// the previous best score, the educational message in large friendly text, the match score,
/// the coins earned (" + n") and the coin total, and plays a tick at each step. The lower
/// strip is left free for the play-again and map buttons ("Botoes", an empty holder).
#include "platform/core/Scene.h"

class Pontuacao;

Pontuacao& BuildResultados(platform::Scene& scene, platform::SceneObject& canvas);
