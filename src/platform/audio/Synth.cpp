#include "platform/audio/Synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>
#include <utility>

namespace platform::synth {

Track::Track(double seconds, bool looping)
    : samples_(size_t(std::max(0.0, seconds) * kSampleRate + 0.5), 0.f), looping_(looping) {}

float Noise::Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return float(state_ >> 8) * (2.f / 16777216.f) - 1.f;
}

detail::SineTable::SineTable() {
    for (int i = 0; i <= kSineTableSize; ++i)
        values[i] = float(std::sin(2 * kPi * i / kSineTableSize));
}

Wavetable::Wavetable(std::span<const float> harmonics) : values_((1u << kBits) + 1, 0.f) {
    const double size = double(1u << kBits);
    for (size_t i = 0; i < values_.size(); ++i)
        for (size_t h = 0; h < harmonics.size(); ++h)
            values_[i] +=
                harmonics[h] * float(std::sin(2 * kPi * double(h + 1) * double(i) / size));
}

float Triangle(double cycles) {
    const double f = cycles - std::floor(cycles);
    // Zero at phase 0 and rising, like the sine, so the two mix without a phase jump.
    if (f < 0.25) return float(4 * f);
    if (f < 0.75) return float(2 - 4 * f);
    return float(4 * f - 4);
}

Biquad Biquad::LowPass(double hz, double q) {
    const double w = 2 * kPi * hz / kSampleRate, alpha = std::sin(w) / (2 * q), c = std::cos(w);
    Biquad f;
    const double a0 = 1 + alpha;
    f.b0_ = float((1 - c) / 2 / a0);
    f.b1_ = float((1 - c) / a0);
    f.b2_ = f.b0_;
    f.a1_ = float(-2 * c / a0);
    f.a2_ = float((1 - alpha) / a0);
    return f;
}

Biquad Biquad::HighPass(double hz, double q) {
    const double w = 2 * kPi * hz / kSampleRate, alpha = std::sin(w) / (2 * q), c = std::cos(w);
    Biquad f;
    const double a0 = 1 + alpha;
    f.b0_ = float((1 + c) / 2 / a0);
    f.b1_ = float(-(1 + c) / a0);
    f.b2_ = f.b0_;
    f.a1_ = float(-2 * c / a0);
    f.a2_ = float((1 - alpha) / a0);
    return f;
}

Biquad Biquad::BandPass(double hz, double q) {
    const double w = 2 * kPi * hz / kSampleRate, alpha = std::sin(w) / (2 * q), c = std::cos(w);
    Biquad f;
    const double a0 = 1 + alpha;
    f.b0_ = float(alpha / a0);  // peak gain 1 at the centre
    f.b1_ = 0;
    f.b2_ = float(-alpha / a0);
    f.a1_ = float(-2 * c / a0);
    f.a2_ = float((1 - alpha) / a0);
    return f;
}

float Biquad::Process(float x) {
    const float y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
    x2_ = x1_;
    x1_ = x;
    y2_ = y1_;
    y1_ = y;
    return y;
}

float Pluck(double t, double attack, double decay) {
    if (t < 0) return 0;
    if (t < attack) return float(t / attack);
    return float(std::exp(-(t - attack) / decay));
}

Envelope::Envelope(double attack, double decay)
    : rise_(std::max(1L, long(attack * kSampleRate))),
      k_(float(std::exp(-1.0 / (decay * kSampleRate)))) {}

Glide::Glide(double from, double to, double tau)
    : to_(to), offset_(from - to), k_(std::exp(-1.0 / (tau * kSampleRate))) {}

double Glide::Next() {
    const double v = to_ + offset_;
    offset_ *= k_;
    return v;
}

double MidiToHz(double note) {
    return 440.0 * std::pow(2.0, (note - 69) / 12);
}

void AddStruck(Track& track, double start, double hz, float amplitude,
               std::span<const Partial> partials, double attack) {
    const long first = long(start * kSampleRate + 0.5);
    const long rise = std::max(1L, long(attack * kSampleRate));
    for (auto& p : partials) {
        const double f = hz * p.ratio;
        if (f >= kSampleRate * 0.45) continue;  // above what the rate can carry: it would alias
        // Rings until -60 dB; the envelope is a running product, which is far cheaper than exp.
        const long count = rise + long(p.decay * 6.9 * kSampleRate);
        const float k = float(std::exp(-1.0 / (p.decay * kSampleRate)));
        const float a = amplitude * p.amplitude;
        float env = 1;
        Phasor phase(f);
        for (long i = 0; i < count; ++i) {
            const float g = i < rise ? float(i) / float(rise) : (env *= k);
            track.Add(first + i, a * g * SineAt(phase.Next()));
        }
    }
}

void AddString(Track& track, double start, double hz, float amplitude, double seconds,
               uint32_t seed) {
    const size_t period = std::max<size_t>(2, size_t(kSampleRate / hz + 0.5));
    std::vector<float> line(period);
    Noise noise(seed);
    // A softened pluck: filtered noise, so the attack is a strum and not a hiss.
    float smooth = 0;
    for (auto& s : line) {
        smooth += 0.3f * (noise.Next() - smooth);
        s = smooth;
    }
    const float mean = std::accumulate(line.begin(), line.end(), 0.f) / float(period);
    for (auto& s : line) s -= mean;
    const long first = long(start * kSampleRate + 0.5);
    const long count = long(seconds * kSampleRate);
    const long fade = std::min<long>(count, kSampleRate / 50);
    const long rise = std::min<long>(count, kSampleRate / 500);
    size_t at = 0;
    float previous = line[period - 1];
    for (long i = 0; i < count; ++i) {
        const float out = line[at];
        line[at] = 0.498f * (out + previous);  // the averaging loses a little every round: decay
        previous = out;
        at = at + 1 == period ? 0 : at + 1;
        float g = 1;
        if (i < rise) g = float(i) / float(rise);
        if (i > count - fade) g = std::min(g, float(count - i) / float(fade));
        track.Add(first + i, amplitude * g * out);
    }
}

void Filter(Track& track, Biquad filter) {
    auto& s = track.Samples();
    if (track.Looping()) {
        // Settle the filter on the loop's last second, as it would be after one turn of the loop.
        const size_t warm = std::min(s.size(), size_t(kSampleRate));
        for (size_t i = s.size() - warm; i < s.size(); ++i) filter.Process(s[i]);
    }
    for (float& v : s) v = filter.Process(v);
}

void RemoveDc(Track& track) {
    auto& s = track.Samples();
    if (s.empty()) return;
    if (track.Looping()) {
        const double mean = std::accumulate(s.begin(), s.end(), 0.0) / double(s.size());
        for (float& v : s) v -= float(mean);
        return;
    }
    // A DC blocker (zero at 0 Hz, corner near 10 Hz): no audible change, no offset left.
    const float r = 0.9986f;
    float x1 = 0, y1 = 0;
    for (float& v : s) {
        const float y = v - x1 + r * y1;
        x1 = v;
        y1 = y;
        v = y;
    }
}

void FadeEdges(Track& track, double inSeconds, double outSeconds) {
    auto& s = track.Samples();
    const size_t in = std::min(s.size(), size_t(inSeconds * kSampleRate));
    const size_t out = std::min(s.size(), size_t(outSeconds * kSampleRate));
    for (size_t i = 0; i < in; ++i) s[i] *= float(i) / float(in);
    for (size_t i = 0; i < out; ++i) s[s.size() - 1 - i] *= float(i) / float(out);
}

void Normalize(Track& track, float peak) {
    auto& s = track.Samples();
    float top = 0;
    for (float v : s) top = std::max(top, std::fabs(v));
    if (top <= 0) return;
    const float k = peak / top;
    for (float& v : s) v *= k;
}

std::shared_ptr<const SoundClip> ToClip(std::string name, Track track) {
    return std::make_shared<SoundClip>(std::move(name), std::move(track.Samples()), kSampleRate);
}

}  // namespace platform::synth
