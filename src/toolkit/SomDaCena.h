#pragma once
/// The sound pieces every screen puts into its scene, one line each:
///
///   BuildSoundManager(scene);                       // in the scene builder, before any button
///   BuildBotaoSom(canvas, {1, 1});                  // the sound switch in the top-right corner
///
/// "SoundManager" (named and tagged so) carries the shared sound players by role:
///   0  the screen's music, looping, started when the scene starts (silent while sound is off);
///      the only one resumed when sound is switched back on
///   1  button clicks, gift sounds, the time-running-out warning
///   2  the gift grid's player
///   3  character voices and the brick-notice sound (AudioManager)
/// and an AudioManager with every character's voices and the notice sound. Building it hands the
/// player's settings (volumes, text size) to the engine.
/// The sound switch is a round button with the speaker icon, at `ancora` (fractions of the
/// canvas: {1, 1} top right, {0, 1} top left), kept `margem` canvas units inside the edges.
#include <string_view>

#include "platform/audio/SynthSounds.h"
#include "platform/core/Math.h"

namespace platform {
class Scene;
class SceneObject;
}  // namespace platform

class PauseAudios;

/// `musica`: the name of the music clip in the sound library; empty for a screen without music.
platform::SceneObject& BuildSoundManager(platform::Scene& scene,
                                         std::string_view musica = platform::sounds::kMusic);
PauseAudios& BuildBotaoSom(platform::SceneObject& canvas, platform::Vec2 ancora, float margem = 24);
