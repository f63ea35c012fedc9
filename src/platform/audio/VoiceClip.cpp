#include "platform/audio/VoiceClip.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/Synth.h"
#include "platform/audio/WavFile.h"

namespace platform {

namespace {

// A sample counts as sound from this fraction of the clip's peak: speech synthesisers leave a
// faint noise floor in their pauses, well under it.
constexpr float kLimiarSilencio = 0.02f;
// Kept before the first and after the last sound, so consonants keep their attack and breath.
constexpr double kMargemSegundos = 0.015;

struct Trecho {
    size_t inicio = 0, fim = 0;
};

Trecho ParteComSom(const std::vector<float>& s, int taxa) {
    float pico = 0;
    for (float v : s) pico = std::max(pico, std::fabs(v));
    if (pico <= 0) return {};
    const float limiar = pico * kLimiarSilencio;
    size_t inicio = 0, fim = s.size();
    while (inicio < fim && std::fabs(s[inicio]) < limiar) ++inicio;
    while (fim > inicio && std::fabs(s[fim - 1]) < limiar) --fim;
    const size_t margem = size_t(kMargemSegundos * taxa);
    return {inicio > margem ? inicio - margem : 0, std::min(s.size(), fim + margem)};
}

}  // namespace

std::shared_ptr<const SoundClip> PrepareVoice(const SoundClip& raw, std::string name) {
    const std::vector<float>& s = raw.Samples();
    const Trecho t = ParteComSom(s, raw.SampleRate());
    const double passo = double(raw.SampleRate()) / synth::kSampleRate;
    const double segundos = double(t.fim - t.inicio) / raw.SampleRate();
    synth::Track track(segundos, false);
    auto& saida = track.Samples();
    // Linear interpolation to the synthesiser's rate; the low-pass below removes its images.
    for (size_t i = 0; i < saida.size(); ++i) {
        const double x = double(t.inicio) + double(i) * passo;
        const size_t a = std::min(size_t(x), t.fim - 1);
        const size_t b = std::min(a + 1, t.fim - 1);
        const float w = float(x - double(a));
        saida[i] = s[a] + (s[b] - s[a]) * w;
    }
    if (saida.empty()) return synth::ToClip(std::move(name), std::move(track));
    synth::Filter(track, synth::Biquad::HighPass(90));
    synth::Filter(track, synth::Biquad::LowPass(7000));
    synth::Filter(track, synth::Biquad::LowPass(7000));
    synth::FadeEdges(track, 0.005, 0.03);
    synth::Normalize(track, kVoicePeak);
    return synth::ToClip(std::move(name), std::move(track));
}

std::shared_ptr<const SoundClip> LoadVoiceClip(const std::string& path, std::string name) {
    const auto raw = ReadWav(path, name);
    return PrepareVoice(*raw, std::move(name));
}

}  // namespace platform
