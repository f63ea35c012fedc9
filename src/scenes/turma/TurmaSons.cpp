#include "scenes/turma/TurmaSons.h"

#include <string>

#include "platform/audio/Synth.h"
#include "scenes/turma/TurmaValores.h"

namespace {

using namespace platform::synth;

// The notes of a major chord above the owner's note: gift N climbs N + 2 notes of it, so the
// fourth gift sounds the grandest.
constexpr int kAcorde[] = {0, 4, 7, 12, 16, 19};

std::shared_ptr<const platform::SoundClip> Jingle(const std::string& nome, int nota, bool sino,
                                                  int ordem) {
    const int notas = ordem + 2;
    const double passo = 0.11;
    Track track(passo * notas + 1.0, false);
    const Partial bell[] = {{1, 1.f, 0.6}, {2.76, 0.35, 0.25}, {5.4, 0.15, 0.1}};
    const Partial marimba[] = {{1, 1.f, 0.35}, {4, 0.25, 0.06}, {10, 0.05, 0.02}};
    for (int i = 0; i < notas; ++i) {
        const double hz = MidiToHz(nota + kAcorde[i % 6]);
        const std::span<const Partial> partials =
            sino ? std::span<const Partial>(bell) : std::span<const Partial>(marimba);
        AddStruck(track, passo * i, hz, i == notas - 1 ? 1.f : 0.75f, partials);
    }
    // The last note rings out with a soft octave above it: a little sparkle.
    AddStruck(track, passo * (notas - 1), MidiToHz(nota + kAcorde[(notas - 1) % 6] + 12), 0.25f,
              std::span<const Partial>(bell));
    RemoveDc(track);
    FadeEdges(track, 0.001, 0.05);
    Normalize(track, 0.7f);
    return ToClip(nome, std::move(track));
}

}  // namespace

const std::vector<std::shared_ptr<const platform::SoundClip>>& SonsDosPresentes(
    const ValoresTurma& valores) {
    static const std::vector<std::shared_ptr<const platform::SoundClip>> sons = [&] {
        std::vector<std::shared_ptr<const platform::SoundClip>> lista;
        for (const PersonagemDaTurma& p : valores.turma)
            for (size_t i = 0; i < p.ficha.presentes.size(); ++i) {
                lista.push_back(Jingle(Presente::NomeDoAudio(p.ficha.presentes[i].first),
                                       p.notaDoSom, p.timbre == "sino", int(i)));
            }
        return lista;
    }();
    return sons;
}
