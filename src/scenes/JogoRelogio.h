#pragma once
/// The pie clock shown under each locked trash item.
///   BuildRelogio: puts the clock's sector display (under the items, a soft white face with a
///     green sector) and its Relogio on `relogio`, an object the item's template creates.
///   ModeloRelogioDoLixo: a template doing just that, for the item's `modeloLixoTimer`.
#include "platform/core/Scene.h"

class Relogio;

Relogio& BuildRelogio(platform::SceneObject& relogio);
platform::ObjectTemplate ModeloRelogioDoLixo();
