#pragma once
/// The match's tunable values (scenes/jogo.json), read when the scene is built. A missing or
/// mistyped member, or a level list without one entry per level, throws platform::JsonError
/// naming the file and the member. Values that read well but make no match (decreasing
/// thresholds, a level without items) reach the driver as they are: it refuses them itself.
#include <string>

#include "platform/core/Json.h"
#include "platform/core/Math.h"

class GameManager;

struct VistasPartida {
    float tamanho = 5;
    platform::Vec2 cima, centro, baixo;
    float duracao = 0.8f;
};

/// The file's content; `caminho` names it in messages.
platform::JsonValue LeValoresJogo(const std::string& caminho);
/// The driver's scene values: match, points and the seven levels.
void AplicaValoresPartida(GameManager& gm, const platform::JsonValue& valores);
VistasPartida LeVistas(const platform::JsonValue& valores);
platform::Vec2 LeVetor(const platform::JsonValue& valor);
