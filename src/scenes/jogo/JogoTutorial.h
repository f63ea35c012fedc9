#pragma once
/// Scene-building pieces of "Jogo" owned by the tutorial and the trash catalogue.
///   AddLixoResources: puts LixoResources and its sound player on the driver's object, with the
///     sprite lists of scenes/lixo_sprites.json and the engine's synthesised sounds.
///   BuildTutorial: builds the tutorial object (touch area, both screens, samples, names, hand,
///     hint) centred on `centro` (the camera's centre view, world units) and covering `tamanho`
///     (the visible world size there); its `gameManager` is the driver's object.
#include "platform/core/Math.h"
#include "platform/core/Scene.h"

class LixoResources;

LixoResources& AddLixoResources(platform::SceneObject& gameManager);
platform::SceneObject& BuildTutorial(platform::Scene& scene, platform::SceneObject& gameManager,
                                     platform::Vec2 centro, platform::Vec2 tamanho);
