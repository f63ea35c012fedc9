#pragma once
/// The two buttons of the results panel, put into its "Botoes" strip: "Jogar de novo" (the same
/// place again) and "Mapa" (back to the map). They pop in once the score has been counted up;
/// the coins are credited before that, so leaving at once loses nothing. The back key presses
/// "Mapa" while the results show, and goes to the map straight away during the match.
namespace platform {
class Scene;
class SceneObject;
}  // namespace platform

void BuildBotoesResultados(platform::Scene& cena, platform::SceneObject& botoes);
