#include "platform/audio/SoundClip.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace platform {

SoundClip::SoundClip(std::string name, std::vector<float> samples, int sampleRate)
    : SoundClip(std::move(name), std::move(samples), sampleRate, Finite{}) {
    // A NaN would turn into noise in the mixer: silence it here, once.
    for (float& s : samples_)
        if (!std::isfinite(s)) s = 0;
}

SoundClip::SoundClip(std::string name, std::vector<float> samples, int sampleRate, Finite)
    : name_(std::move(name)), samples_(std::move(samples)), sampleRate_(sampleRate) {
    if (sampleRate < kMinSampleRate || sampleRate > kMaxSampleRate)
        throw std::invalid_argument("sound clip '" + name_ + "': sample rate " +
                                    std::to_string(sampleRate) + " Hz is out of range; use " +
                                    std::to_string(kMinSampleRate) + ".." +
                                    std::to_string(kMaxSampleRate) + " Hz");
}

std::shared_ptr<SoundClip> SoundClip::FromPcm16(std::string name, std::span<const int16_t> pcm,
                                                int sampleRate) {
    // Made from the samples directly (no zeroed vector first); 1/32768 is exact.
    std::vector<float> samples(pcm.begin(), pcm.end());
    for (float& s : samples) s *= 1.f / 32768.f;
    return std::make_shared<SoundClip>(std::move(name), std::move(samples), sampleRate, Finite{});
}

std::shared_ptr<SoundClip> SoundClip::FromPcm16(std::string name,
                                                std::shared_ptr<const Pcm16Source> source,
                                                int sampleRate) {
    auto clip =
        std::make_shared<SoundClip>(std::move(name), std::vector<float>{}, sampleRate, Finite{});
    clip->source_ = std::move(source);
    return clip;
}

const std::vector<float>& SoundClip::Samples() const {
    if (source_ && samples_.size() != source_->Count()) {
        const auto pcm = source_->Pcm();
        samples_.assign(pcm.begin(), pcm.end());
        for (float& s : samples_) s *= 1.f / 32768.f;
    }
    return samples_;
}

std::vector<int16_t> SoundClip::ToPcm16() const {
    if (source_) {
        const auto pcm = source_->Pcm();
        return {pcm.begin(), pcm.end()};
    }
    // The same scale as FromPcm16, so that 16-bit samples come back exactly as they went in.
    std::vector<int16_t> out(samples_.size());
    // Rounded half away from zero, as lround would: within 16 bits a float keeps 8 bits below
    // the point, so adding a signed half is exact and truncating it rounds the same, in a loop
    // the compiler turns into vector instructions.
    std::transform(samples_.begin(), samples_.end(), out.begin(), [](float s) {
        const float v = std::clamp(s * 32768.f, -32768.f, 32767.f);
        return static_cast<int16_t>(static_cast<int32_t>(v + std::copysign(0.5f, v)));
    });
    return out;
}

}  // namespace platform
