#pragma once
/// The basket characters' animations, built from scenes/personagens.json at scene build:
///   corpo (one controller per side; the walk depends on where the side stands):
///     fora -> entrando ("gatilho_entrando": walk in from the side edge, a bounce a step, a
///     little squash on arrival) -> parado (breathing, head sway, loops) -> hit ("gatilho_hit":
///     a hop with the basket, back to parado) ; any of these -> saindo ("gatilho_saindo") -> fora.
///   boca: neutra; "gatilho_boca_feliz" / "gatilho_boca_espanto" pop the shape, then neutra.
///   olhos: a blink loop (each character its own rhythm, so the two never blink together).
/// Paths: the character's "figura" child carries all parts, with its origin at the feet (so
/// squash and stretch keep the feet on the ground); "figura/cabeca" is the head.
#include <memory>

#include "platform/anim/AnimatorController.h"
#include "platform/core/Json.h"
#include "platform/core/Math.h"

namespace animacoes_personagem {

/// The art's 240x400 space: where the basket's centre and the head's pivot are, from the top.
inline constexpr float kAlturaArte = 400.f, kLarguraArte = 240.f;
inline constexpr float kCentroCestoY = 307.4f, kPivoCabecaY = 188.f, kCentroBocaY = 168.f;

/// World units per art unit for a character `altura` world units tall.
inline float Escala(float altura) {
    return altura / kAlturaArte;
}
/// Where "figura" sits under the character's object (which stands at the basket's centre).
inline platform::Vec2 BaseFigura(float altura) {
    return {0, -(kAlturaArte - kCentroCestoY) * Escala(altura)};
}

/// The walk of one side: standing at `em`, out of sight at `fora`.
std::shared_ptr<const platform::AnimatorController> Corpo(const platform::JsonValue& v,
                                                          platform::Vec2 em, platform::Vec2 fora);
std::shared_ptr<const platform::AnimatorController> Boca(const platform::JsonValue& v);
std::shared_ptr<const platform::AnimatorController> Olhos(const platform::JsonValue& v,
                                                          float intervalo);

}  // namespace animacoes_personagem
