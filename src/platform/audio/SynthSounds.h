#pragma once
/// The engine's synthesised sounds, by name. Every one is made by our own synthesiser (no sound
/// files), the same on every run, mono at 44.1 kHz, peaking below full scale with no DC offset.
/// One-shots start and end on silence; kScribble and kMusic are loops whose end joins their
/// start without a click (play them with looping on).
/// AddSynthesizedSounds binds every name (made on first request) and the resource paths that
/// scenes load them by, such as kTimeRunningOutPath.
#include <array>

#include "platform/audio/SoundLibrary.h"

namespace platform::sounds {

inline constexpr const char* kClick = "click";  // a rubbery "boing" for buttons
inline constexpr const char* kPopPlastic = "pop_plastic";
inline constexpr const char* kPopPaper = "pop_paper";                  // a paper rustle
inline constexpr const char* kPopMetal = "pop_metal";                  // a metal clink
inline constexpr const char* kPopGlass = "pop_glass";                  // a glass ting
inline constexpr const char* kExplosionOrganic = "explosion_organic";  // a soft, squishy poof
inline constexpr const char* kBubble = "bubble";                       // a bubble bursting
inline constexpr const char* kCombo = "combo";  // a rising chime; sounds well pitched up to 3×
inline constexpr const char* kDeliveryRight = "delivery_right";     // cheerful
inline constexpr const char* kDeliveryWrong = "delivery_wrong";     // a gentle "uh-oh"
inline constexpr const char* kTick = "tick";                        // results count-up tick
inline constexpr const char* kNotice = "notice";                    // a notice slides in
inline constexpr const char* kTimeRunningOut = "time_running_out";  // two seconds of beeps
inline constexpr const char* kScribble = "scribble";                // pencil on paper, a loop
inline constexpr const char* kMusic = "music";                      // a 30 s cheerful loop

/// The resource path the match's time bar loads its warning by.
inline constexpr const char* kTimeRunningOutPath = "Biblioteca/Sounds/lib_tempo_terminando";

/// The lock sound of each waste kind in the game's order: plastic, paper, metal, glass, and for
/// organic waste its explosion.
inline constexpr std::array<const char*, 5> kLockSounds = {kPopPlastic, kPopPaper, kPopMetal,
                                                           kPopGlass, kExplosionOrganic};

}  // namespace platform::sounds

namespace platform {

void AddSynthesizedSounds(SoundLibrary& library);

namespace synth {
// The recipes, one per sound (SynthEffects.cpp, SynthMusic.cpp).
std::shared_ptr<const SoundClip> MakeClick();
std::shared_ptr<const SoundClip> MakePopPlastic();
std::shared_ptr<const SoundClip> MakePopPaper();
std::shared_ptr<const SoundClip> MakePopMetal();
std::shared_ptr<const SoundClip> MakePopGlass();
std::shared_ptr<const SoundClip> MakeExplosionOrganic();
std::shared_ptr<const SoundClip> MakeBubble();
std::shared_ptr<const SoundClip> MakeCombo();
std::shared_ptr<const SoundClip> MakeDeliveryRight();
std::shared_ptr<const SoundClip> MakeDeliveryWrong();
std::shared_ptr<const SoundClip> MakeTick();
std::shared_ptr<const SoundClip> MakeNotice();
std::shared_ptr<const SoundClip> MakeTimeRunningOut();
std::shared_ptr<const SoundClip> MakeScribble();
std::shared_ptr<const SoundClip> MakeMusic();
}  // namespace synth

}  // namespace platform
