#pragma once
/// A spoken clip made at build time (the characters' voices, by espeak-ng), readied for play:
/// silence cut from both ends (a voice must answer the moment a piece lands), brought to the
/// synthesiser's rate, rumble and the speech synthesiser's hiss and buzz filtered out (it keeps
/// the band where words are understood, about 90 Hz to 7 kHz), short fades on both ends and a
/// peak at kVoicePeak, a little under the effects so that a voice never drowns the pop of a catch.
/// A file that cannot be read is an error naming it (see ReadWav); a file of silence gives an
/// empty clip of the synthesiser's rate.
#include <memory>
#include <string>

#include "platform/audio/SoundClip.h"

namespace platform {

inline constexpr float kVoicePeak = 0.7f;

std::shared_ptr<const SoundClip> LoadVoiceClip(const std::string& path, std::string name);
/// The same readying for samples already in memory.
std::shared_ptr<const SoundClip> PrepareVoice(const SoundClip& raw, std::string name);

}  // namespace platform
