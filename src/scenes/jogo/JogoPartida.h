#pragma once
/// The heart of "Jogo" as the scene editor holds it: the driver's object ("GameManager", at the
/// world origin) with its full-screen touch box and the driver's values, the three boundary
/// walls, the two basket target areas (tag "CestoDeColeta") at the lower corners of the
/// collecting view, and the trash item template. The driver's links to the other pieces
/// (characters, trail, bars, results, score) are left for the caller to set. Build it before
/// any other touch area that must not take presses from it, and after those that must.
#include "platform/core/Json.h"
#include "platform/core/Math.h"
#include "platform/core/Scene.h"

class GameManager;

struct PecasPartida {
    platform::SceneObject* paredes = nullptr;
    platform::SceneObject* cestoEsquerdo = nullptr;
    platform::SceneObject* cestoDireito = nullptr;
    /// The collecting view less the HUD's band along its top and a margin all round.
    platform::Rect areaDeColeta;
    /// The HUD's band along the top of the screen, in world units.
    float faixaDoHud = 0;
};

/// How far down from the screen's top edge the HUD (score and time bar) reaches, in world
/// units of a view `alturaVisivel` units tall on the screen of now.
float FaixaDoHud(const platform::JsonValue& valores, float alturaVisivel);

/// Walls and basket areas; `centroColeta` and `tamanhoColeta` are the collecting view's world
/// centre and visible size.
PecasPartida BuildPecasPartida(platform::Scene& scene, const platform::JsonValue& valores,
                               platform::Vec2 centroColeta, platform::Vec2 tamanhoColeta);
/// The trash item template: sprite, body, trigger touch shape, tag "Lixo", effects and clock.
/// `faixaDoHud` (world units) keeps the combo counter under the HUD.
platform::ObjectTemplate ModeloLixo(const platform::JsonValue& valores, float faixaDoHud);
/// The driver's object; its Awake runs once the scene is built, so link it before then.
GameManager& BuildGameManager(platform::Scene& scene, const platform::JsonValue& valores,
                              const PecasPartida& pecas);
