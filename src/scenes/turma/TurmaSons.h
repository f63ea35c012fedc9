#pragma once
/// Each gift's own jingle, named by the gift's sound name and made by our synthesiser from its
/// owner's note and timbre (a bell or a marimba), a little longer and grander for each later
/// gift.
#include <memory>
#include <vector>

#include "platform/audio/SoundClip.h"

struct ValoresTurma;

/// Every gift's clip, made once per run.
const std::vector<std::shared_ptr<const platform::SoundClip>>& SonsDosPresentes(
    const ValoresTurma& valores);
