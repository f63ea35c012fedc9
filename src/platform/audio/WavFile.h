#pragma once
/// WAV files: writing a clip as 16-bit mono PCM (for checking sounds with outside tools), and
/// reading the PCM files made at build time (the character voices).
/// ReadWav takes 8- or 16-bit integer PCM, or 32-bit float, mono or several channels (mixed
/// down to mono), at any rate the clip accepts; unknown chunks are skipped. A file that cannot be
/// read, is not a WAV file, or holds another encoding is an error naming the path and the reason.
/// A data chunk whose size runs past the end of the file (a writer stopped mid-way) is read up to
/// the end of the file.
#include <memory>
#include <string>

#include "platform/audio/SoundClip.h"

namespace platform {

void WriteWav(const SoundClip& clip, const std::string& path);
/// The clip is named `name`.
std::shared_ptr<SoundClip> ReadWav(const std::string& path, std::string name);

}  // namespace platform
