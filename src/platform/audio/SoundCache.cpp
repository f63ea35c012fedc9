#include "platform/audio/SoundCache.h"

#include <cstring>
#include <vector>

namespace platform {

std::shared_ptr<const SoundClip> CachedClip(
    uint64_t key, const std::string& name,
    const std::function<std::shared_ptr<const SoundClip>()>& make) {
    if (const auto entry = DiskCache::Read(key)) {
        const auto bytes = entry->Bytes();
        uint32_t rate = 0;
        if (bytes.size() >= 4 && bytes.size() % 2 == 0) std::memcpy(&rate, bytes.data(), 4);
        // The samples sit 2-aligned in the mapped file (its header is 32 bytes long).
        if (rate >= SoundClip::kMinSampleRate && rate <= SoundClip::kMaxSampleRate)
            return SoundClip::FromPcm16(
                name,
                {reinterpret_cast<const int16_t*>(bytes.data() + 4), (bytes.size() - 4) / 2},
                int(rate));
    }
    auto clip = make();
    if (!clip) return clip;
    const std::vector<int16_t> pcm = clip->ToPcm16();
    std::vector<uint8_t> bytes(4 + pcm.size() * 2);
    const uint32_t rate = uint32_t(clip->SampleRate());
    std::memcpy(bytes.data(), &rate, 4);
    std::memcpy(bytes.data() + 4, pcm.data(), pcm.size() * 2);
    DiskCache::Write(key, bytes);
    // What the next start reads back, so that this one plays the very same samples.
    return SoundClip::FromPcm16(clip->Name(), pcm, clip->SampleRate());
}

}  // namespace platform
