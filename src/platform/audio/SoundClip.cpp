#include "platform/audio/SoundClip.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace platform {

SoundClip::SoundClip(std::string name, std::vector<float> samples, int sampleRate)
    : name_(std::move(name)), samples_(std::move(samples)), sampleRate_(sampleRate) {
    if (sampleRate < kMinSampleRate || sampleRate > kMaxSampleRate)
        throw std::invalid_argument("sound clip '" + name_ + "': sample rate " +
                                    std::to_string(sampleRate) + " Hz is out of range; use " +
                                    std::to_string(kMinSampleRate) + ".." +
                                    std::to_string(kMaxSampleRate) + " Hz");
    // A NaN would turn into noise in the mixer: silence it here, once.
    for (float& s : samples_)
        if (!std::isfinite(s)) s = 0;
}

std::shared_ptr<SoundClip> SoundClip::FromPcm16(std::string name, std::span<const int16_t> pcm,
                                                int sampleRate) {
    std::vector<float> samples(pcm.size());
    std::transform(pcm.begin(), pcm.end(), samples.begin(),
                   [](int16_t v) { return float(v) / 32768.f; });
    return std::make_shared<SoundClip>(std::move(name), std::move(samples), sampleRate);
}

std::vector<int16_t> SoundClip::ToPcm16() const {
    // The same scale as FromPcm16, so that 16-bit samples come back exactly as they went in.
    std::vector<int16_t> out(samples_.size());
    std::transform(samples_.begin(), samples_.end(), out.begin(), [](float s) {
        const long v = std::lround(double(s) * 32768.0);
        return static_cast<int16_t>(std::clamp(v, -32768L, 32767L));
    });
    return out;
}

}  // namespace platform
