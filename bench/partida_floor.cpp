// The floor of bench_partida: bare SDL and Box2D replaying the frames the recorder took of the
// heaviest match (RetratoPartida.h) at each frame size, drawn the careful bare way of PisoSdl.h.
// Every texture is made before the clock starts, at the size it is drawn; a frame is the recorded
// draw calls in order, then one Box2D step of the recorded bodies. Nothing is sorted, laid out
// or looked up: the least a program can do to show those frames.
#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "PisoSdl.h"

namespace {

// The frames recorded at `largura` x `altura`.
const bench::Retrato& Quadros(int largura = 1280, int altura = 800) {
    static std::map<std::pair<int, int>, bench::Retrato> gravados;
    auto [it, novo] = gravados.try_emplace({largura, altura});
    if (novo)
        it->second = bench::LeRetrato(std::string(LNL_BENCH_RETRATOS) + std::to_string(largura) +
                                      "x" + std::to_string(altura) + ".rec");
    return it->second;
}

void BM_QuadroNivel7(benchmark::State& state) {
    const auto& q = Quadros(int(state.range(0)), int(state.range(1)));
    if (q.empty()) return state.SkipWithError("no recording");
    bench::Piso p(q.largura, q.altura);
    p.Prepara(q.quadros);
    size_t i = 0;
    for (int k = 0; k < 50; ++k) p.Desenha(q[k % q.size()]);
    for (auto _ : state) {
        p.Desenha(q[i]);
        p.Passo(q[i]);
        i = (i + 1) % q.size();
    }
}
BENCHMARK(BM_QuadroNivel7)->Args({1280, 800})->Args({2340, 1080})->Unit(benchmark::kMillisecond);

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

}  // namespace

BENCHMARK_MAIN();
