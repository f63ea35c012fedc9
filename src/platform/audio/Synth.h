#pragma once
/// The building blocks of the engine's own synthesiser: a track to render into (one that loops
/// wraps writes past its end to its start, so tails of notes and echoes carry over the seam),
/// deterministic noise, a fast sine, filters, envelopes, mallet/bell tones and plucked strings,
/// and the finishing steps (DC removal, edge fades, normalising). Everything is mono float at
/// kSampleRate and the same on every run: sounds never depend on the game's random seed.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/audio/SoundClip.h"

namespace platform::synth {

constexpr int kSampleRate = 44100;
constexpr double kPi = 3.14159265358979323846;

class Track {
  public:
    Track(double seconds, bool looping);
    size_t Size() const { return samples_.size(); }
    bool Looping() const { return looping_; }
    /// Mixes `value` in at sample `index`; a looping track wraps it, a one-shot drops it.
    void Add(long index, float value) {
        const long n = long(samples_.size());
        if (index >= 0 && index < n)
            samples_[size_t(index)] += value;
        else if (looping_ && n > 0)
            samples_[size_t(((index % n) + n) % n)] += value;
    }
    std::vector<float>& Samples() { return samples_; }
    const std::vector<float>& Samples() const { return samples_; }

    /// Calls `voice(t)` for t = 0, 1/rate, ... below `seconds` and mixes each result in from
    /// `startSeconds` on.
    template <class F>
    void Render(double startSeconds, double seconds, F&& voice) {
        const long first = long(startSeconds * kSampleRate + 0.5);
        const long count = long(seconds * kSampleRate);
        constexpr double kStep = 1.0 / kSampleRate;
        for (long i = 0; i < count; ++i) Add(first + i, voice(double(i) * kStep));
    }

  private:
    std::vector<float> samples_;
    bool looping_;
};

/// White noise in [-1, 1] from a small xorshift generator.
class Noise {
  public:
    explicit Noise(uint32_t seed) : state_(seed ? seed : 0x9e3779b9u) {}
    float Next();

  private:
    uint32_t state_;
};

namespace detail {
constexpr int kSineTableBits = 12;
constexpr int kSineTableSize = 1 << kSineTableBits;
struct SineTable {
    SineTable();
    float values[kSineTableSize + 1];
};
inline const SineTable kSineTable;
}  // namespace detail

/// sin(2π·cycles), from a table: accurate to about -90 dB, several times faster than std::sin.
inline float Sine(double cycles) {
    double frac = cycles - double(long(cycles));
    if (frac < 0) frac += 1;
    const double pos = frac * detail::kSineTableSize;
    const int i = int(pos);
    const float w = float(pos - i);
    const float* t = detail::kSineTable.values;
    return t[i] + (t[i + 1] - t[i]) * w;
}
/// A phase in 32-bit fixed point (2^32 = one cycle): it wraps by itself, and a harmonic's phase
/// is just a multiple of it. The oscillators of the hot loops run on these.
class Phasor {
  public:
    static constexpr double kScale = 4294967296.0 / kSampleRate;
    explicit Phasor(double hz = 0) { SetHz(hz); }
    void SetHz(double hz) { step_ = uint32_t(int64_t(hz * kScale)); }
    /// The phase of this sample; then steps to the next.
    uint32_t Next() {
        const uint32_t p = phase_;
        phase_ += step_;
        return p;
    }

  private:
    uint32_t phase_ = 0;
    uint32_t step_ = 0;
};

/// sin(2π·phase/2^32) from the table.
inline float SineAt(uint32_t phase) {
    const uint32_t i = phase >> (32 - detail::kSineTableBits);
    const float w = float(phase & ((1u << (32 - detail::kSineTableBits)) - 1)) *
                    (1.f / float(1u << (32 - detail::kSineTableBits)));
    const float* t = detail::kSineTable.values;
    return t[i] + (t[i + 1] - t[i]) * w;
}

/// One cycle of a waveform made of harmonics (amplitude of the 1st, 2nd, ...), read by phase:
/// a rich tone for the price of one table look-up.
class Wavetable {
  public:
    explicit Wavetable(std::span<const float> harmonics);
    float At(uint32_t phase) const {
        const uint32_t i = phase >> (32 - kBits);
        const float w =
            float(phase & ((1u << (32 - kBits)) - 1)) * (1.f / float(1u << (32 - kBits)));
        return values_[i] + (values_[i + 1] - values_[i]) * w;
    }

  private:
    static constexpr int kBits = 11;
    std::vector<float> values_;
};

/// A triangle wave of the same phase convention, in [-1, 1].
float Triangle(double cycles);

/// A second-order filter (the audio cookbook's formulas).
class Biquad {
  public:
    static Biquad LowPass(double hz, double q = 0.707);
    static Biquad HighPass(double hz, double q = 0.707);
    static Biquad BandPass(double hz, double q);
    float Process(float x);

  private:
    float b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    float x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

/// Attack then exponential decay (time constant `decay`), peak 1 at t = attack.
float Pluck(double t, double attack, double decay);

/// Pluck's shape one sample at a time, as a running product: no exp per sample.
class Envelope {
  public:
    Envelope(double attack, double decay);
    float Next() {
        if (at_ < rise_) return float(at_++) / float(rise_);
        const float v = level_;
        level_ *= k_;
        return v;
    }

  private:
    long rise_;
    long at_ = 0;
    float k_;
    float level_ = 1;
};

/// A value gliding exponentially from `from` towards `to` (time constant `tau`), per sample.
class Glide {
  public:
    Glide(double from, double to, double tau);
    double Next();

  private:
    double to_, offset_, k_;
};
/// 0 → 1 over `attack`, holds 1, then 1 → 0 over the last `release` of `length`.
inline float Gate(double t, double length, double attack, double release) {
    if (t < 0 || t >= length) return 0;
    float g = 1;
    if (t < attack) g = float(t / attack);
    if (t > length - release) g = std::min(g, float((length - t) / release));
    return g;
}

double MidiToHz(double note);

/// One partial of a struck tone: frequency ratio, amplitude, decay time constant in seconds.
struct Partial {
    double ratio;
    float amplitude;
    double decay;
};
/// A struck tone (bell, mallet, chime) of the given partials, lasting until they have died away.
void AddStruck(Track& track, double start, double hz, float amplitude,
               std::span<const Partial> partials, double attack = 0.002);
/// A plucked string (a short Karplus-Strong line) of `seconds`.
void AddString(Track& track, double start, double hz, float amplitude, double seconds,
               uint32_t seed);

/// Runs the filter over the track; a looping track is filtered as the endless loop it is
/// (the filter is warmed up on the track's end first), so the seam stays continuous.
void Filter(Track& track, Biquad filter);
/// Removes any DC offset (a one-shot through a gentle high-pass, a loop by its mean).
void RemoveDc(Track& track);
/// Short fades so that a one-shot starts and ends on silence.
void FadeEdges(Track& track, double inSeconds, double outSeconds);
/// Scales the track so that its highest absolute sample is `peak`.
void Normalize(Track& track, float peak);
std::shared_ptr<const SoundClip> ToClip(std::string name, Track track);

}  // namespace platform::synth
