#pragma once
/// A sound clip: mono PCM samples (floats in [-1, 1]) at a sample rate, with a name for messages
/// and recordings. Clips are immutable once made and shared between players by shared_ptr.
/// A rate outside 8000..192000 Hz is refused with a message naming the clip.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace platform {

class SoundClip {
  public:
    static constexpr int kMinSampleRate = 8000;
    static constexpr int kMaxSampleRate = 192000;

    SoundClip(std::string name, std::vector<float> samples, int sampleRate);
    /// From signed 16-bit samples (full scale 32768).
    static std::shared_ptr<SoundClip> FromPcm16(std::string name, std::span<const int16_t> pcm,
                                                int sampleRate);

    const std::string& Name() const { return name_; }
    int SampleRate() const { return sampleRate_; }
    const std::vector<float>& Samples() const { return samples_; }
    size_t SampleCount() const { return samples_.size(); }
    double LengthSeconds() const { return double(samples_.size()) / sampleRate_; }
    /// The samples as signed 16-bit, clamped to full scale.
    std::vector<int16_t> ToPcm16() const;

    /// Samples already known to be finite (no check).
    struct Finite {};
    SoundClip(std::string name, std::vector<float> samples, int sampleRate, Finite);

  private:
    std::string name_;
    std::vector<float> samples_;
    int sampleRate_;
};

}  // namespace platform
