// The effect recipes. Each one is short and bright enough to read over the music on a phone
// speaker (little below 150 Hz, which such speakers cannot play anyway), and none is harsh:
// the game is for children, so even the "wrong" and "explosion" sounds stay friendly.
#include <cmath>

#include "platform/audio/Synth.h"
#include "platform/audio/SynthSounds.h"

namespace platform::synth {

namespace {

constexpr float kEffectPeak = 0.8f;  // about -2 dBFS: loud, with room for the mixer

std::shared_ptr<const SoundClip> FinishOneShot(const char* name, Track track, float peak) {
    RemoveDc(track);
    FadeEdges(track, 0.001, 0.02);
    Normalize(track, peak);
    return ToClip(name, std::move(track));
}

/// A noise burst through a band-pass filter, decaying exponentially.
void AddNoiseBurst(Track& track, double start, double seconds, double hz, double q, float amp,
                   double decay, uint32_t seed) {
    Noise noise(seed);
    Biquad band = Biquad::BandPass(hz, q);
    track.Render(start, seconds, [&](double t) {
        return amp * Pluck(t, 0.0005, decay) * band.Process(noise.Next());
    });
}

/// A sine whose pitch glides exponentially from `fromHz` to `toHz` (time constant `glide`).
void AddGlide(Track& track, double start, double seconds, double fromHz, double toHz, double glide,
              float amp, double attack, double decay) {
    double phase = 0;
    track.Render(start, seconds, [&](double t) {
        const double hz = toHz + (fromHz - toHz) * std::exp(-t / glide);
        phase += hz / kSampleRate;
        return amp * Pluck(t, attack, decay) * Sine(phase);
    });
}

/// A soft "toy" tone: a sine with a little of its 2nd and 3rd harmonics.
void AddToyNote(Track& track, double start, double hz, float amp, double decay) {
    const Partial partials[] = {{1, 1.f, decay}, {2, 0.3f, decay * 0.5}, {3, 0.12f, decay * 0.3}};
    AddStruck(track, start, hz, amp, partials, 0.004);
}

}  // namespace

std::shared_ptr<const SoundClip> MakeClick() {
    // A spring: the pitch drops fast, then wobbles as the spring settles.
    Track track(0.3, false);
    double phase = 0;
    track.Render(0, 0.3, [&](double t) {
        const double wobble = 1 + 0.07 * std::sin(2 * kPi * 17 * t) * std::exp(-t / 0.1);
        const double hz = (300 + 420 * std::exp(-t / 0.025)) * wobble;
        phase += hz / kSampleRate;
        const float tone = Sine(phase) + 0.25f * Triangle(phase * 2);
        return Pluck(t, 0.003, 0.075) * tone;
    });
    return FinishOneShot(sounds::kClick, std::move(track), kEffectPeak);
}

std::shared_ptr<const SoundClip> MakePopPlastic() {
    // A hollow pop: a falling "blup" with a short tock of a thin plastic wall.
    Track track(0.16, false);
    AddGlide(track, 0, 0.16, 950, 260, 0.012, 1.f, 0.001, 0.035);
    const Partial wall[] = {{1, 1.f, 0.018}, {1.7, 0.5f, 0.01}};
    AddStruck(track, 0.002, 1450, 0.35f, wall, 0.0008);
    AddNoiseBurst(track, 0, 0.02, 2200, 1.4, 0.6f, 0.004, 11);
    return FinishOneShot(sounds::kPopPlastic, std::move(track), kEffectPeak);
}

std::shared_ptr<const SoundClip> MakePopPaper() {
    // A crumple: grains of filtered noise at irregular (but fixed) times over a faint whoosh.
    constexpr double kLength = 0.24;
    Track track(kLength, false);
    Noise noise(23), timing(57);
    Biquad band = Biquad::BandPass(3400, 0.8), low = Biquad::HighPass(1200);
    constexpr int kGrains = 16;
    double grainAt[kGrains];
    float grainAmp[kGrains];
    for (int g = 0; g < kGrains; ++g) {
        grainAt[g] = 0.17 * (g + 0.5f * (timing.Next() + 1)) / kGrains;
        grainAmp[g] = 0.45f + 0.55f * std::fabs(timing.Next());
    }
    track.Render(0, kLength, [&](double t) {
        float env = 0.22f * Gate(t, kLength, 0.006, 0.08);
        for (int g = 0; g < kGrains; ++g) env += grainAmp[g] * Pluck(t - grainAt[g], 0.0008, 0.006);
        return env * low.Process(band.Process(noise.Next()));
    });
    return FinishOneShot(sounds::kPopPaper, std::move(track), 0.7f);
}

std::shared_ptr<const SoundClip> MakePopMetal() {
    // A small can struck: the inharmonic partials of a bar, a detuned twin for the shimmer.
    Track track(0.5, false);
    const Partial bar[] = {
        {1, 1.f, 0.16}, {2.76, 0.55f, 0.09}, {5.40, 0.3f, 0.05}, {8.93, 0.15f, 0.03}};
    AddStruck(track, 0, 1240, 0.6f, bar, 0.0006);
    AddStruck(track, 0, 1253, 0.4f, bar, 0.0006);
    AddNoiseBurst(track, 0, 0.01, 5000, 1.0, 0.5f, 0.0015, 31);
    return FinishOneShot(sounds::kPopMetal, std::move(track), kEffectPeak);
}

std::shared_ptr<const SoundClip> MakePopGlass() {
    // A ting: high, nearly pure partials that ring a little longer than the metal.
    Track track(0.65, false);
    const Partial glass[] = {{1, 1.f, 0.22}, {2.71, 0.3f, 0.1}, {5.1, 0.1f, 0.04}};
    AddStruck(track, 0, 2350, 0.6f, glass, 0.0008);
    AddStruck(track, 0, 2356, 0.4f, glass, 0.0008);
    return FinishOneShot(sounds::kPopGlass, std::move(track), 0.75f);
}

std::shared_ptr<const SoundClip> MakeExplosionOrganic() {
    // A squishy poof rather than a blast: darkening noise, a soft thump and a few wet blips.
    constexpr double kLength = 0.8;
    Track track(kLength, false);
    Noise noise(41);
    float soft = 0, softer = 0;  // two poles: a round "puff" rather than a hiss
    track.Render(0, kLength, [&](double t) {
        const double cutoff = 300 + 3200 * std::exp(-t / 0.08);
        const float a = float(1 - std::exp(-2 * kPi * cutoff / kSampleRate));
        soft += a * (noise.Next() - soft);
        softer += a * (soft - softer);
        return 2.f * Pluck(t, 0.004, 0.17) * softer;
    });
    AddGlide(track, 0, 0.4, 190, 70, 0.06, 0.4f, 0.003, 0.08);
    Noise blips(77);
    for (int i = 0; i < 5; ++i) {
        const double at = 0.03 + 0.045 * i + 0.01 * blips.Next();
        const double hz = 260 + 120 * blips.Next();
        AddGlide(track, at, 0.08, hz, hz * 1.8, 0.02, 0.25f, 0.002, 0.02);
    }
    Filter(track, Biquad::HighPass(80));
    return FinishOneShot(sounds::kExplosionOrganic, std::move(track), kEffectPeak);
}

std::shared_ptr<const SoundClip> MakeBubble() {
    // A bubble's rising "bloop", its pop, and two droplets.
    Track track(0.25, false);
    double phase = 0;
    track.Render(0, 0.08, [&](double t) {
        const double hz = std::min(600 * std::exp(t / 0.045), 2000.0);
        phase += hz / kSampleRate;
        return Pluck(t, 0.002, 0.03) * Sine(phase);
    });
    AddNoiseBurst(track, 0.062, 0.02, 3500, 1.2, 0.8f, 0.004, 5);
    const Partial drop[] = {{1, 1.f, 0.02}};
    AddStruck(track, 0.095, 2200, 0.3f, drop);
    AddStruck(track, 0.135, 2800, 0.2f, drop);
    return FinishOneShot(sounds::kBubble, std::move(track), kEffectPeak);
}

std::shared_ptr<const SoundClip> MakeCombo() {
    // A C-major triad of chimes, rolled upwards.
    Track track(0.75, false);
    const Partial chime[] = {{1, 1.f, 0.22}, {2, 0.3f, 0.1}, {3, 0.12f, 0.05}, {4.2, 0.06f, 0.03}};
    const double notes[] = {84, 88, 91};  // C6 E6 G6
    for (int i = 0; i < 3; ++i) AddStruck(track, 0.06 * i, MidiToHz(notes[i]), 0.6f, chime);
    return FinishOneShot(sounds::kCombo, std::move(track), kEffectPeak);
}

std::shared_ptr<const SoundClip> MakeDeliveryRight() {
    // "Ta-da-ding": a quick major arpeggio up to the octave, and a sparkle on top.
    Track track(0.9, false);
    const double notes[] = {72, 76, 79, 84};  // C5 E5 G5 C6
    for (int i = 0; i < 4; ++i)
        AddToyNote(track, 0.075 * i, MidiToHz(notes[i]), i == 3 ? 0.7f : 0.55f,
                   i == 3 ? 0.22 : 0.09);
    const Partial sparkle[] = {{1, 1.f, 0.12}, {2.01, 0.3f, 0.06}};
    AddStruck(track, 0.24, MidiToHz(96), 0.15f, sparkle);
    AddStruck(track, 0.30, MidiToHz(100), 0.1f, sparkle);
    return FinishOneShot(sounds::kDeliveryRight, std::move(track), kEffectPeak);
}

std::shared_ptr<const SoundClip> MakeNotice() {
    // "Ding-dong" going up, like a doorbell that brings news: two soft toy notes a fourth apart.
    Track track(0.7, false);
    AddToyNote(track, 0, MidiToHz(79), 0.6f, 0.16);     // G5
    AddToyNote(track, 0.13, MidiToHz(84), 0.7f, 0.26);  // C6
    const Partial sparkle[] = {{1, 1.f, 0.1}, {2.01, 0.3f, 0.05}};
    AddStruck(track, 0.15, MidiToHz(96), 0.08f, sparkle);
    return FinishOneShot(sounds::kNotice, std::move(track), kEffectPeak);
}

std::shared_ptr<const SoundClip> MakeDeliveryWrong() {
    // "Uh-oh" as a voice would sing it: two soft, rounded notes a minor third apart, falling.
    constexpr double kLength = 0.62;
    Track track(kLength, false);
    struct Syllable {
        double start, length, hz, bend;
    };
    const Syllable syllables[] = {{0.0, 0.17, 392.0, 0.02}, {0.23, 0.36, 329.6, -0.03}};
    for (auto& s : syllables) {
        double phase = 0;
        Biquad mouth = Biquad::LowPass(900, 0.9);
        track.Render(s.start, s.length, [&](double t) {
            const double u = t / s.length;
            const double vibrato = 1 + 0.008 * std::sin(2 * kPi * 5.5 * t) * u;
            const double hz = s.hz * (1 + s.bend * (s.bend > 0 ? (1 - u) : u)) * vibrato;
            phase += hz / kSampleRate;
            const float voice = Triangle(phase) + 0.5f * Sine(phase);
            const float fall = float(1 - 0.35 * u);  // each syllable fades as a voice would
            return fall * Gate(t, s.length, 0.025, 0.07) * mouth.Process(voice);
        });
    }
    return FinishOneShot(sounds::kDeliveryWrong, std::move(track), 0.65f);
}

std::shared_ptr<const SoundClip> MakeTick() {
    // A small wood block.
    Track track(0.07, false);
    const Partial block[] = {{1, 1.f, 0.012}, {2.4, 0.4f, 0.006}};
    AddStruck(track, 0, 1900, 1.f, block, 0.0005);
    AddNoiseBurst(track, 0, 0.004, 4000, 1.0, 0.3f, 0.001, 3);
    return FinishOneShot(sounds::kTick, std::move(track), 0.6f);
}

std::shared_ptr<const SoundClip> MakeTimeRunningOut() {
    // The last two seconds: four "pi-pip" pairs, each a step higher, like a friendly alarm.
    constexpr double kLength = 2.0;
    Track track(kLength, false);
    for (int group = 0; group < 4; ++group) {
        for (int beep = 0; beep < 2; ++beep) {
            const double hz = MidiToHz((beep == 0 ? 83 : 88) + 2 * group);  // B5/E6, rising
            const double start = 0.5 * group + 0.11 * beep;
            double phase = 0;
            track.Render(start, 0.08, [&](double t) {
                phase += hz / kSampleRate;
                const float tone = Sine(phase) + 0.18f * Sine(phase * 3);
                return Gate(t, 0.08, 0.004, 0.025) * tone;
            });
        }
    }
    return FinishOneShot(sounds::kTimeRunningOut, std::move(track), 0.7f);
}

std::shared_ptr<const SoundClip> MakeScribble() {
    // A pencil going back and forth: grainy band of noise, swelling with each stroke (six in
    // the loop, each a little different), quiet. All of it is periodic in the loop, so the
    // end meets the start.
    constexpr double kLength = 1.2;
    constexpr int kStrokes = 6;
    Track track(kLength, true);
    Noise noise(97), grain(13), strokes(29);
    float strokeAmp[kStrokes];
    for (float& a : strokeAmp) a = 0.7f + 0.3f * std::fabs(strokes.Next());
    float grit = 0.5f;  // its running mean: the loop starts as it will have been going
    track.Render(0, kLength, [&](double t) {
        const double u = t / kLength * kStrokes;
        const int stroke = int(u) % kStrokes;
        const float within = float(u - std::floor(u));
        const float level =
            strokeAmp[stroke] + (strokeAmp[(stroke + 1) % kStrokes] - strokeAmp[stroke]) * within;
        const float swell = float(0.55 - 0.45 * std::cos(2 * kPi * u));
        grit += 0.02f * (std::fabs(grain.Next()) - grit);
        return level * swell * (0.6f + grit) * noise.Next();
    });
    Filter(track, Biquad::BandPass(3800, 0.7));
    Filter(track, Biquad::HighPass(1500));
    RemoveDc(track);
    Normalize(track, 0.4f);
    return ToClip(sounds::kScribble, std::move(track));
}

}  // namespace platform::synth
