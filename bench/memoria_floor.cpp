// The floor of the peak-memory figure: a bare program doing what `lixo-no-lugar --headless --bot
// --seed 1` does for a whole match, measured as a whole process by bench/processo. It opens
// OpenAL's null device (as the headless game does) and holds every sound of the match once, as
// 16-bit samples in OpenAL buffers (the least a program can keep of sounds it may play at any
// moment); it draws every recorded frame of that match with bare SDL (PisoSdl.h) at 1280x800,
// holding only the textures of the frame being drawn, and steps the recorded bodies in Box2D.
//
//   floor_memoria          (the recording is found where the build wrote it)
#include <AL/al.h>
#include <AL/alc.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "PisoSdl.h"

int main() {
    // The recording is read a frame at a time: a program of its own would hold none of it.
    bench::Retrato partida;
    if (!bench::PercorreRetrato(std::string(LNL_BENCH_PARTIDA_COMUM) + ".sons", partida,
                                [](bench::QuadroGravado&&) {}))
        return 1;
    setenv("ALSOFT_DRIVERS", "null", 0);
    ALCdevice* device = alcOpenDevice(nullptr);
    ALCcontext* context = device ? alcCreateContext(device, nullptr) : nullptr;
    if (!context || !alcMakeContextCurrent(context)) {
        std::fprintf(stderr, "floor_memoria: no OpenAL null device\n");
        return 1;
    }
    std::vector<ALuint> buffers(partida.sons.size());
    alGenBuffers(ALsizei(buffers.size()), buffers.data());
    for (size_t i = 0; i < buffers.size(); ++i) {
        const std::vector<int16_t> pcm(size_t(partida.sons[i].amostras), 0);
        alBufferData(buffers[i], AL_FORMAT_MONO16, pcm.data(), ALsizei(pcm.size() * 2),
                     partida.sons[i].taxa);
    }
    {
        bench::Piso p(partida.largura, partida.altura);
        const bool lido =
            bench::PercorreRetrato(LNL_BENCH_PARTIDA_COMUM, partida, [&](bench::QuadroGravado&& q) {
                p.Desenha(q);
                p.Passo(q);
                p.Libera(0);
            });
        if (!lido) return 1;
    }
    alDeleteBuffers(ALsizei(buffers.size()), buffers.data());
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
    alcCloseDevice(device);
    return 0;
}
