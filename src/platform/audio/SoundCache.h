#pragma once
/// Clips through the disk cache (DiskCache.h): stored as the 16-bit samples the audio device is
/// given, so that a clip read back plays exactly as the one made. A clip read back holds the
/// mapped file (nothing copied) and checks its bytes only when they are first used: a damaged
/// entry is then made again with the recipe, said once in the log, and rewritten.
#include <functional>
#include <memory>
#include <string>

#include "platform/audio/SoundClip.h"
#include "platform/core/DiskCache.h"

namespace platform {

/// The clip cached under `key`, or `make()`'s clip, then cached under `key`.
std::shared_ptr<const SoundClip> CachedClip(
    uint64_t key, const std::string& name,
    const std::function<std::shared_ptr<const SoundClip>()>& make);

}  // namespace platform
