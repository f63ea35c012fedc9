// The floor of bench_memoria: bare SDL and Box2D drawing and stepping the recorded first frame
// and the recorded frames of the heaviest match, holding only the textures of the frame drawn.
#include "PicoDeMemoria.h"
#include "PisoSdl.h"

namespace {

void Replay() {
    const auto inicio = bench::LeRetrato(std::string(LNL_BENCH_RETRATO) + ".inicio");
    const auto quadros = bench::LeRetrato(LNL_BENCH_RETRATO);
    if (inicio.empty() || quadros.empty()) _exit(1);
    bench::Piso p;
    p.Desenha(inicio[0]);
    for (const auto& q : quadros) {
        p.Desenha(q);
        p.Passo(q);
        p.Libera(0);
    }
}

void BM_PicoDeMemoria(benchmark::State& state) {
    bench::MedePicoDeMemoria(state);
}
BENCHMARK(BM_PicoDeMemoria)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (int r = bench::SeForFilho(argc, argv, Replay); r >= 0) return r;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
