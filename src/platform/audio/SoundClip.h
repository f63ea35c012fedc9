#pragma once
/// A sound clip: mono PCM samples (floats in [-1, 1]) at a sample rate, with a name for messages
/// and recordings. Clips are immutable once made and shared between players by shared_ptr.
/// A rate outside 8000..192000 Hz is refused with a message naming the clip.
/// A clip may hold its samples elsewhere as 16 bits (a file of the start-up cache mapped into
/// memory, Pcm16Source): the audio device is given them as they are, and floats are made only
/// if Samples() is asked for, so a start holds none of its sounds twice.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace platform {

/// 16-bit samples held by someone else; read on the game thread only.
class Pcm16Source {
  public:
    virtual ~Pcm16Source() = default;
    virtual size_t Count() const = 0;
    /// Exactly Count() samples.
    virtual std::span<const int16_t> Pcm() const = 0;
};

class SoundClip {
  public:
    static constexpr int kMinSampleRate = 8000;
    static constexpr int kMaxSampleRate = 192000;

    SoundClip(std::string name, std::vector<float> samples, int sampleRate);
    /// From signed 16-bit samples (full scale 32768).
    static std::shared_ptr<SoundClip> FromPcm16(std::string name, std::span<const int16_t> pcm,
                                                int sampleRate);

    /// Over `source`'s samples (kept alive by the clip).
    static std::shared_ptr<SoundClip> FromPcm16(std::string name,
                                                std::shared_ptr<const Pcm16Source> source,
                                                int sampleRate);

    const std::string& Name() const { return name_; }
    int SampleRate() const { return sampleRate_; }
    const std::vector<float>& Samples() const;
    size_t SampleCount() const { return source_ ? source_->Count() : samples_.size(); }
    double LengthSeconds() const { return double(SampleCount()) / sampleRate_; }
    /// The samples as signed 16-bit, clamped to full scale.
    std::vector<int16_t> ToPcm16() const;

    /// Samples already known to be finite (no check).
    struct Finite {};
    SoundClip(std::string name, std::vector<float> samples, int sampleRate, Finite);

  private:
    std::string name_;
    mutable std::vector<float> samples_;  // made from source_ when first asked for
    int sampleRate_;
    std::shared_ptr<const Pcm16Source> source_;
};

}  // namespace platform
