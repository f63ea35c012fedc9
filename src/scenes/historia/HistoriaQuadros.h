#pragma once
/// The pictures of the story comic, one panel each: a frame, the picture and its caption under
/// it. A panel shows the drawn page (`arte`) when the art has it; until then it is composed from
/// the game's own figures (`composicao`: "quinzo", "turma", "bagunca", "lago", "cestos",
/// "organico", "mapa"). Everything lies in the panel's own units, its centre at the origin.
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
    std::string arte, composicao, legenda;
};

platform::SceneObject& BuildQuadro(platform::Scene& cena, platform::SceneObject& pai,
                                   const std::string& nome, const Quadro& q, platform::Vec2 centro);

}  // namespace historia
