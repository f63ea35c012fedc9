#pragma once
// The pieces of the showcase scene, one builder per corner of it.
namespace platform {
class Scene;
}

namespace vitrine {

/// Background, trash at several orders, baskets in four tints, a pie clock, a world text.
void MontaCenario(platform::Scene& cena);
/// Two characters (one mirrored) whose mouth an animator switches by trigger.
void MontaPersonagens(platform::Scene& cena);
/// A moving point with a trail, and a burst of stars.
void MontaEfeitos(platform::Scene& cena);
/// The canvas: a panel with marked-up text and a half-filled bar, a coin counter, a button.
void MontaInterface(platform::Scene& cena);

}  // namespace vitrine
