#pragma once
/// The score of "Jogo" on the UI canvas: a round white badge at the top left with a star and
/// the points in large dark digits, readable at a glance. And the mission notice: a banner at
/// the top centre, hidden until a mission is completed, whose first text carries the message.
#include "platform/core/Json.h"
#include "platform/core/Scene.h"

namespace platform {
class UiText;
}

platform::UiText& BuildPlacar(platform::SceneObject& canvas, const platform::JsonValue& valores);
platform::SceneObject& BuildAvisoMissao(platform::SceneObject& canvas);
