// The floor of bench_partida: bare SDL and Box2D replaying the frames the recorder took of the
// heaviest match (RetratoPartida.h). Every texture is made before the clock starts, at the size
// it is drawn (SVGs by SDL_image, texts by SDL_ttf); a frame is the recorded draw calls in order,
// then one Box2D step of the recorded bodies. Nothing is sorted, laid out or looked up.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "PisoSdl.h"

namespace {

const std::vector<bench::QuadroGravado>& Quadros() {
    static const auto q = bench::LeRetrato(LNL_BENCH_RETRATO);
    return q;
}
// The first frame of the match scene, as it opens.
const std::vector<bench::QuadroGravado>& Inicio() {
    static const auto q = bench::LeRetrato(std::string(LNL_BENCH_RETRATO) + ".inicio");
    return q;
}

void BM_QuadroNivel7(benchmark::State& state) {
    bench::Piso p;
    const auto& q = Quadros();
    if (q.empty()) return state.SkipWithError("no recording");
    p.Prepara(q);
    size_t i = 0;
    for (int k = 0; k < 50; ++k) p.Desenha(q[k % q.size()]);
    for (auto _ : state) {
        p.Desenha(q[i]);
        p.Passo(q[i]);
        i = (i + 1) % q.size();
    }
}
BENCHMARK(BM_QuadroNivel7)->Unit(benchmark::kMillisecond)->MinTime(3);

void BM_SegundoDeJogoSemDesenho(benchmark::State& state) {
    bench::Piso p;
    const auto& q = Quadros();
    if (q.empty()) return state.SkipWithError("no recording");
    size_t i = 0;
    for (auto _ : state)
        for (int k = 0; k < 50; ++k) {
            p.Passo(q[i]);
            i = (i + 1) % q.size();
        }
}
BENCHMARK(BM_SegundoDeJogoSemDesenho)->Unit(benchmark::kMillisecond);

void BM_InicioAtePrimeiroQuadro(benchmark::State& state) {
    const auto& q = Inicio();
    if (q.empty()) return state.SkipWithError("no recording");
    for (auto _ : state) {
        bench::Piso p;
        p.Prepara(q);
        p.Desenha(q[0]);
    }
}
BENCHMARK(BM_InicioAtePrimeiroQuadro)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
