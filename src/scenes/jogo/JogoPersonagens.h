#pragma once
/// Scene-building piece of "Jogo" for the basket characters: the stage object with Personagens
/// and its sound player, and the twelve character objects (six per side, all inactive), each
/// with its body parts, tinted basket, mouth and eye animators and PersonagemLixeira. Values
/// (positions, scale, clips) come from scenes/personagens.json. `centroColeta` is the world
/// centre of the camera's collecting view and `tamanho` the visible world size there; the
/// characters stand at its lower corners and walk in from the side edges.
#include "platform/core/Math.h"
#include "platform/core/Scene.h"

class Personagens;

Personagens& BuildPersonagens(platform::Scene& scene, platform::Vec2 centroColeta,
                              platform::Vec2 tamanho);
