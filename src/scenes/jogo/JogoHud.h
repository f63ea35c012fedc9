#pragma once
/// The values of the match's clocks, time bar, camera backdrop and results panel
/// (scenes/jogo_hud.json), read once and kept; a missing or mistyped member throws
/// platform::JsonError naming the file and the member.
#include "platform/core/Json.h"

const platform::JsonValue& ValoresHud();

/// World units that `pixels` of the HUD's 1280 x 800 reference layout cover on the screen of
/// now, for a view `alturaVisivel` world units tall.
float ReferenciaNoMundo(float pixels, float alturaVisivel);
