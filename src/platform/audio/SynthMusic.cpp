// The music loop: 16 bars at 128 beats a minute (exactly 30 s) in C major, a bouncy pop tune
// for a toy band: a bell-like melody with a soft echo, offbeat ukulele strums, a round bass, a
// gentle kick, clap and shaker. Four phrases (A, A', B, A'') keep it from wearing thin on
// repeat; the last bar sits on G so the loop falls back into the first bar's C. Everything is
// written into a looping track, so notes and echoes that ring past the end sound at the start
// and the seam is as smooth as any other moment of the tune.
#include <cmath>
#include <vector>

#include "platform/audio/Synth.h"
#include "platform/audio/SynthSounds.h"

namespace platform::synth {

namespace {

constexpr double kBeat = 60.0 / 128;
constexpr int kBars = 16;
constexpr double kLength = kBars * 4 * kBeat;

struct Note {
    double beats;  // length
    int midi;      // 0: a rest
};

// One line per bar; the lengths of each bar add up to four beats.
const std::vector<std::vector<Note>> kMelody = {
    {{1, 76}, {1, 79}, {1, 84}, {1, 79}},                            // C
    {{1.5, 81}, {0.5, 79}, {2, 76}},                                 // Am
    {{1, 77}, {1, 81}, {1, 84}, {1, 81}},                            // F
    {{1.5, 79}, {0.5, 77}, {1, 74}, {1, 0}},                         // G
    {{0.5, 76}, {0.5, 76}, {1, 79}, {1, 84}, {1, 86}},               // C
    {{1.5, 88}, {0.5, 86}, {1, 84}, {1, 81}},                        // Am
    {{1, 77}, {1, 81}, {1, 86}, {1, 84}},                            // Dm
    {{2, 83}, {1, 79}, {1, 0}},                                      // G
    {{0.5, 81}, {0.5, 84}, {0.5, 81}, {0.5, 77}, {1, 81}, {1, 84}},  // F
    {{0.5, 83}, {0.5, 86}, {0.5, 83}, {0.5, 79}, {1, 83}, {1, 86}},  // G
    {{1, 79}, {1, 83}, {1, 88}, {1, 86}},                            // Em
    {{1.5, 84}, {0.5, 83}, {2, 81}},                                 // Am
    {{1, 81}, {1, 84}, {1, 81}, {1, 77}},                            // F
    {{1, 79}, {1, 83}, {1, 86}, {1, 83}},                            // G
    {{2, 84}, {1, 79}, {1, 76}},                                     // C
    {{1, 74}, {1, 79}, {1, 83}, {1, 0}},                             // G, back to the top
};

struct Chord {
    int root;  // bass note
    int tones[3];
};
const Chord kC{48, {60, 64, 67}}, kAm{45, {57, 60, 64}}, kF{41, {57, 60, 65}}, kG{43, {55, 59, 62}},
    kDm{50, {57, 62, 65}}, kEm{40, {55, 59, 64}};
const Chord kChords[kBars] = {kC, kAm, kF, kG, kC, kAm, kDm, kG, kF, kG, kEm, kAm, kF, kG, kC, kG};

const float kLeadHarmonics[] = {1.f, 0.3f, 0.08f};
const float kBassHarmonics[] = {1.f, 0.2f, 0.08f, 0.f, 0.03f};

void AddLead(Track& track, double start, double beats, int midi) {
    static const Wavetable wave(kLeadHarmonics);
    const double hz = MidiToHz(midi), length = beats * kBeat + 0.12;
    Envelope env(0.006, 0.25 + 0.15 * beats);
    Phasor phase, wobble(5);
    track.Render(start, length, [&](double t) {
        // A slight vibrato that grows in, only heard on the long notes.
        phase.SetHz(hz * (1 + 0.004 * SineAt(wobble.Next()) * std::min(1.0, t * 2.5)));
        return 0.22f * env.Next() * Gate(t, length, 0.001, 0.1) * wave.At(phase.Next());
    });
}

void AddBass(Track& track, double start, double beats, int midi) {
    static const Wavetable wave(kBassHarmonics);
    const double length = beats * kBeat;
    Envelope env(0.005, 0.3);
    Phasor phase(MidiToHz(midi));
    track.Render(start, length, [&](double t) {
        return 0.32f * env.Next() * Gate(t, length, 0.001, 0.04) * wave.At(phase.Next());
    });
}

void AddKick(Track& track, double start) {
    Envelope env(0.002, 0.07);
    Glide hz(130, 55, 0.03);
    Phasor phase;
    track.Render(start, 0.25, [&](double) {
        phase.SetHz(hz.Next());
        return 0.38f * env.Next() * SineAt(phase.Next());
    });
}

void AddClap(Track& track, double start, uint32_t seed) {
    Noise noise(seed);
    Biquad band = Biquad::BandPass(1800, 0.9);
    Envelope snap(0.001, 0.045), body(0.001, 0.03);
    track.Render(start, 0.2, [&](double t) {
        return 0.3f * snap.Next() * band.Process(noise.Next()) +
               0.05f * body.Next() * Sine(220 * t);
    });
}

void AddShaker(Track& track, double start, float amp, uint32_t seed) {
    Noise noise(seed);
    Biquad high = Biquad::HighPass(7000);
    Envelope env(0.003, 0.016);
    track.Render(start, 0.07,
                 [&](double) { return amp * env.Next() * high.Process(noise.Next()); });
}

void AddMelody(Track& track) {
    Track lead(kLength, true);
    double beat = 0;
    for (auto& bar : kMelody)
        for (auto& n : bar) {
            if (n.midi) AddLead(lead, beat * kBeat, n.beats, n.midi);
            beat += n.beats;
        }
    // A dotted-eighth echo, run round the loop twice so the echoes of the last bars land on
    // the first ones.
    auto& s = lead.Samples();
    const size_t n = s.size(), delay = size_t(0.75 * kBeat * kSampleRate);
    std::vector<float> wet(n, 0.f);
    for (int lap = 0; lap < 2; ++lap)
        for (size_t i = 0; i < n; ++i) {
            const size_t from = i >= delay ? i - delay : i + n - delay;
            wet[i] = 0.3f * (s[from] + wet[from]);
        }
    for (size_t i = 0; i < n; ++i) track.Add(long(i), s[i] + 0.6f * wet[i]);
}

void AddBand(Track& track) {
    uint32_t seed = 1;
    for (int bar = 0; bar < kBars; ++bar) {
        const Chord& c = kChords[bar];
        const double t0 = bar * 4 * kBeat;
        // Bass: root, a pickup, the fifth, the octave.
        AddBass(track, t0, 1.5, c.root);
        AddBass(track, t0 + 1.5 * kBeat, 0.5, c.root);
        AddBass(track, t0 + 2 * kBeat, 1.5, c.root + 7);
        AddBass(track, t0 + 3.5 * kBeat, 0.5, c.root + 12);
        for (int b = 0; b < 4; ++b) {
            // Offbeat strums, the strings a few milliseconds apart like a down-stroke.
            for (int s = 0; s < 3; ++s)
                AddString(track, t0 + (b + 0.5) * kBeat + 0.012 * s, MidiToHz(c.tones[s]), 0.16f,
                          0.32, seed++);
            if (b % 2 == 0) AddKick(track, t0 + b * kBeat);
            if (b % 2 == 1) AddClap(track, t0 + b * kBeat, seed++);
            AddShaker(track, t0 + b * kBeat, 0.05f, seed++);
            AddShaker(track, t0 + (b + 0.5) * kBeat, 0.09f, seed++);
        }
    }
}

}  // namespace

std::shared_ptr<const SoundClip> MakeMusic() {
    Track track(kLength, true);
    AddBand(track);
    AddMelody(track);
    RemoveDc(track);
    Normalize(track, 0.55f);  // quieter than the effects, which must sound over it
    return ToClip(sounds::kMusic, std::move(track));
}

}  // namespace platform::synth
