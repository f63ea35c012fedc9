#pragma once
/// The roster screen's sounds: each gift's own jingle, named by the gift's sound name and made by
/// our synthesiser from its owner's note and timbre (a bell or a marimba), a little higher and
/// longer for each later gift; and the screen's "SoundManager" with its four players (music,
/// clicks, gifts, voices).
#include <memory>
#include <vector>

#include "platform/audio/SoundClip.h"

namespace platform {
class Scene;
class SceneObject;
}  // namespace platform
struct ValoresTurma;

/// Every gift's clip, made once per run.
const std::vector<std::shared_ptr<const platform::SoundClip>>& SonsDosPresentes(
    const ValoresTurma& valores);
platform::SceneObject& BuildSoundManagerTurma(platform::Scene& cena);
