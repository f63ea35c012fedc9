#include "platform/audio/SoundCache.h"

#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Log.h"

namespace platform {

namespace {

using Recipe = std::function<std::shared_ptr<const SoundClip>()>;

constexpr size_t kRateBytes = 4;

void Store(uint64_t key, const std::vector<int16_t>& pcm, int rate) {
    std::vector<uint8_t> bytes(kRateBytes + pcm.size() * 2);
    const uint32_t r = uint32_t(rate);
    std::memcpy(bytes.data(), &r, kRateBytes);
    if (!pcm.empty()) std::memcpy(bytes.data() + kRateBytes, pcm.data(), pcm.size() * 2);
    DiskCache::Write(key, bytes);
}

// The samples of a cache entry, checked when first read; a damaged one is made again.
class CachedPcm : public Pcm16Source {
  public:
    CachedPcm(CacheEntry entry, uint64_t key, std::string name, Recipe make)
        : entry_(std::move(entry)), key_(key), name_(std::move(name)), make_(std::move(make)) {}
    size_t Count() const override { return (entry_.Bytes().size() - kRateBytes) / 2; }
    std::span<const int16_t> Pcm() const override {
        if (!checked_) {
            checked_ = true;
            if (!entry_.Intact()) Remake();
        }
        if (remade_) return *remade_;
        // The samples sit 2-aligned in the mapped file (its header is 32 bytes long).
        return {reinterpret_cast<const int16_t*>(entry_.Bytes().data() + kRateBytes), Count()};
    }

  private:
    void Remake() const {
        Log::Warning("the start-up cache held a damaged copy of the sound '" + name_ +
                     "': it is made again");
        const auto clip = make_();
        remade_ = clip ? clip->ToPcm16() : std::vector<int16_t>{};
        if (clip) Store(key_, *remade_, clip->SampleRate());
        remade_->resize(Count());  // the length the clip was given
    }
    CacheEntry entry_;
    uint64_t key_;
    std::string name_;
    Recipe make_;
    mutable bool checked_ = false;
    mutable std::optional<std::vector<int16_t>> remade_;
};

}  // namespace

std::shared_ptr<const SoundClip> CachedClip(
    uint64_t key, const std::string& name,
    const std::function<std::shared_ptr<const SoundClip>()>& make) {
    if (auto entry = DiskCache::Open(key)) {
        const auto bytes = entry->Bytes();
        uint32_t rate = 0;
        if (bytes.size() >= kRateBytes && bytes.size() % 2 == 0)
            std::memcpy(&rate, bytes.data(), kRateBytes);
        if (rate >= SoundClip::kMinSampleRate && rate <= SoundClip::kMaxSampleRate)
            return SoundClip::FromPcm16(
                name, std::make_shared<CachedPcm>(std::move(*entry), key, name, make), int(rate));
    }
    auto clip = make();
    if (!clip) return clip;
    const std::vector<int16_t> pcm = clip->ToPcm16();
    Store(key, pcm, clip->SampleRate());
    // What the next start reads back, so that this one plays the very same samples.
    return SoundClip::FromPcm16(clip->Name(), pcm, clip->SampleRate());
}

}  // namespace platform
