// Peak resident memory during a match (PicoDeMemoria.h): the whole heaviest match drawn at
// 1280x800 on the software renderer, from the scene load through the tutorial to level 7 and
// 300 frames of it. floor_memoria replays the recorded frames with bare SDL and Box2D.
#include "PartidaPesada.h"
#include "PicoDeMemoria.h"
#include "platform/core/Log.h"

namespace {

void Partida() {
    platform::Log::Capture log;
    bench::PreparaJogo();
    auto rt = bench::NovoRuntime(true);
    bench::PartidaNoNivel7(*rt);
    for (int i = 0; i < 300; ++i) {
        rt->Frame(bench::kQuadro);
        log.Clear();
    }
}

void BM_PicoDeMemoria(benchmark::State& state) {
    bench::MedePicoDeMemoria(state);
}
BENCHMARK(BM_PicoDeMemoria)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (int r = bench::SeForFilho(argc, argv, Partida); r >= 0) return r;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
