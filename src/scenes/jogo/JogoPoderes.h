#pragma once
/// The icons of the powers bought in the shop, in a row just right of the time bar, each
/// breathing gently so a child notices what is helping this match.
namespace platform {
class Scene;
class SceneObject;
}  // namespace platform

void BuildPoderesAtivos(platform::Scene& cena, platform::SceneObject& canvas);
