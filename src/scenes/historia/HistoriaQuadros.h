#pragma once
/// The pictures of the story comic, one panel each: a frame, the drawn page (`arte`, 16:10) and
/// its caption under it. Everything lies in the panel's own units, its centre at the origin.
#include <string>

#include "platform/core/Math.h"

namespace platform {
class Scene;
class SceneObject;
}  // namespace platform

namespace historia {

/// The picture's size inside a panel (the art's 16:10) and the whole panel's.
inline constexpr platform::Vec2 kFigura{11.2f, 7.f};
inline constexpr platform::Vec2 kQuadro{11.9f, 9.3f};

struct Quadro {
    std::string arte, legenda;
};

platform::SceneObject& BuildQuadro(platform::Scene& cena, platform::SceneObject& pai,
                                   const std::string& nome, const Quadro& q, platform::Vec2 centro);

}  // namespace historia
