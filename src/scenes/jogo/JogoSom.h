#pragma once
/// The match's "SoundManager": its shared sound players by order — 0 the music loop, 1 the
/// time-running-out warning of the time bar.
namespace platform {
class Scene;
class SceneObject;
}  // namespace platform

platform::SceneObject& BuildSoundManager(platform::Scene& scene);
