// The match itself (PartidaPesada.h): one frame of the heaviest match drawn on the software
// renderer at 1280x800 and at a phone's 2340x1080; one game second of it simulated with drawing
// off; and a whole bot-played match with drawing off, whose label tells game seconds per wall
// second. floor_partida replays the same frames. (Start-up and peak memory are measured on the
// whole process by bench/processo.)
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "PartidaPesada.h"
#include "bot/Partidas.h"
#include "platform/core/Log.h"
#include "platform/render/Display.h"

namespace {

struct Pesada {
    platform::Log::Capture log;  // the game's lines would only slow the figures down
    std::unique_ptr<platform::Runtime> rt;
    explicit Pesada(bool desenho, int largura = 1280, int altura = 800) {
        bench::PreparaJogo();
        rt = bench::NovoRuntime(true, largura, altura);
        // The tutorial and the warm-up need no pictures: draw only what is measured.
        rt->Screen()->Detach();
        bench::PartidaNoNivel7(*rt);
        if (desenho) {
            rt->Screen()->Attach(rt->GetEngine());
            rt->Run(1.0, bench::kQuadro);  // the textures of what is on screen are made
        }
    }
};

void BM_QuadroNivel7(benchmark::State& state) {
    Pesada p(true, int(state.range(0)), int(state.range(1)));
    for (auto _ : state) {
        p.rt->Frame(bench::kQuadro);
        p.log.Clear();
    }
    // Labels, not counters: the CSV run-all reads needs the same counters on every line.
    const auto stats = p.rt->Screen()->LastFrameStats();
    state.SetLabel(std::to_string(stats.sprites) + " sprites, " + std::to_string(stats.texts) +
                   " texts, " + std::to_string(stats.shapes) + " shapes");
}
BENCHMARK(BM_QuadroNivel7)->Args({1280, 800})->Args({2340, 1080})->Unit(benchmark::kMillisecond);

// One iteration is one second of game time, so "per second" reads as times real time.
void BM_SegundoDeJogoSemDesenho(benchmark::State& state) {
    Pesada p(false);
    for (auto _ : state) {
        p.rt->Run(1.0, bench::kQuadro);
        p.log.Clear();
    }
}
BENCHMARK(BM_SegundoDeJogoSemDesenho)->Unit(benchmark::kMillisecond);

// A whole ordinary match (place 0, the child bot, no powers): tutorial, 75 s, results.
void BM_PartidaInteiraSemDesenho(benchmark::State& state) {
    bench::PreparaJogo();
    Database::SetConsultaLoja({});
    auto rt = bench::NovoRuntime(false);
    RegistraCenas(rt->GetEngine());
    Partidas partidas(*rt);
    double jogo = 0, parede = 0;
    uint64_t semente = 1;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        jogo += partidas.Joga(0, HabilidadeCrianca(), semente++, bench::kQuadro).segundosDeJogo;
        parede += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    }
    state.SetLabel(std::to_string(static_cast<int>(jogo / parede)) + "x real time");
}
BENCHMARK(BM_PartidaInteiraSemDesenho)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
