#pragma once
/// What every screen around the match shares, built the same way in each: the values of
/// scenes/telas.json, the sorting layers, the camera, the object that survives scene loads (the
/// six place backgrounds behind every screen but the match), the "SoundManager" with its four
/// players (0 music, 1 clicks, 2 gifts, 3 voices) and the sound switch, the main canvas and the
/// loading curtain.
///
/// The curtain ("Cortina", on a canvas of its own over everything) is an animator whose first
/// clip is "fechando": the trigger "gatilho_carregando" closes it (the wait before a scene
/// change lasts that clip), and a new screen opens with the curtain drawing back.
#include <string>

#include "platform/core/Json.h"
#include "platform/core/Math.h"

namespace platform {
class Animator;
class Camera;
class Scene;
class SceneObject;
}  // namespace platform
class AcaoBotao;
class PauseAudios;

namespace telas {

/// Scene names of the screens around the match ("Jogo" is the match).
inline constexpr const char* ABERTURA = "Abertura";
inline constexpr const char* HISTORIA = "Historia";
inline constexpr const char* MENU = "Menu";
inline constexpr const char* TURMA = "Turma";
inline constexpr const char* PROGRESSO = "Progresso";

const platform::JsonValue& Valores();
void Camadas();
platform::Camera& BuildCamera(platform::Scene& cena);
/// The object kept across scene loads: the place backgrounds (Cenarios) that hide in the match.
/// Every scene that may open the game builds it; only the first copy stays.
platform::SceneObject& BuildPersistente(platform::Scene& cena);
platform::SceneObject& BuildSoundManager(platform::Scene& cena);
/// The sound switch at `ancora` of the canvas, moved `deslocamento` canvas units sideways (to make
/// room for a button in the same corner).
PauseAudios& BuildBotaoSom(platform::SceneObject& canvas, platform::Vec2 ancora,
                           float deslocamento = 0);
/// The canvas tagged "MainCanvas".
platform::SceneObject& BuildCanvas(platform::Scene& cena);
platform::Animator& BuildCortina(platform::Scene& cena);
/// The back button in the top-left corner (an AcaoBotao VOLTAR to `cena`) and the back key,
/// which presses it.
AcaoBotao& BuildBotaoVoltar(platform::Scene& cena, platform::SceneObject& canvas,
                            const char* cenaAnterior);
/// The canvas's size in canvas units on the current screen.
platform::Vec2 TamanhoCanvas();

}  // namespace telas
