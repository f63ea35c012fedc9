#pragma once
/// Writes a clip as a 16-bit mono PCM WAV file, for checking sounds with outside tools.
/// A file that cannot be written is an error naming the path and the reason.
#include <string>

#include "platform/audio/SoundClip.h"

namespace platform {

void WriteWav(const SoundClip& clip, const std::string& path);

}  // namespace platform
