#pragma once
/// The mission band of the map, as the scene editor would hold it: the strip "TarjetaMissao"
/// on the left edge of a canvas, closed (only its tab with the chest shows), with its countdown,
/// its texts, the picture of the mission's kind, the progress bar "12 / 50", the prize beside a
/// coin, the chest and the play button on the tab, and an arrow on the tab's edge. Its values
/// come from assets/scenes/menu_missao.json. The scene needs a "SoundManager" for the clicks.
namespace platform {
class Scene;
class SceneObject;
}  // namespace platform

class GerenciadorMissaoAtiva;

GerenciadorMissaoAtiva& BuildTarjetaMissao(platform::Scene& scene, platform::SceneObject& canvas);
