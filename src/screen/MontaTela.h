#pragma once
/// The screen pieces every scene carries, one line in its builder:
///
///   BuildTela(scene);
///
/// an object "Tela" with ConfigOrientation (landscape only; a portrait frame shows the game in
/// a band with the "Gire o celular" card) and QualitySettingsDev (the quality level from the
/// hardware, so weaker phones draw fewer particles and a coarser trail).
namespace platform {
class Scene;
class SceneObject;
}  // namespace platform

platform::SceneObject& BuildTela(platform::Scene& scene);
