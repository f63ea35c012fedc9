#pragma once
/// The pie clock shown under each locked trash item.
///   BuildRelogio: puts the clock's face, its green sector and its Relogio on `relogio`, an
///     object the item's template creates; drawn just over the flying items, so that the item
///     it sits under never hides it (layer and size in scenes/jogo_hud.json).
///   ModeloRelogioDoLixo: a template doing just that, for the item's `modeloLixoTimer`.
#include "platform/core/Scene.h"

class Relogio;

Relogio& BuildRelogio(platform::SceneObject& relogio);
platform::ObjectTemplate ModeloRelogioDoLixo();
