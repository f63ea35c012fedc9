#pragma once
/// The grown-up gate of the opening screen: a veil that takes every press, a card with the sum
/// and three big answers, and a close button. Hidden until the home button opens it.
#include "platform/core/Json.h"

namespace platform {
class Scene;
class SceneObject;
}  // namespace platform
class PortaoAdulto;

PortaoAdulto& BuildPortaoAdulto(platform::Scene& cena, platform::SceneObject& canvas,
                                const platform::JsonValue& v);
