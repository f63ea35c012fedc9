// The match itself (PartidaPesada.h): one frame of the heaviest match drawn at 1280x800 on the
// software renderer; one game second of it simulated with drawing off; the start-up from
// nothing to the first drawn frame of the match; and a whole bot-played match with drawing off,
// whose counter tells game seconds per wall second. floor_partida replays the same frames.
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
    explicit Pesada(bool desenho) {
        bench::PreparaJogo();
        rt = bench::NovoRuntime(true);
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
    Pesada p(true);
    for (auto _ : state) {
        p.rt->Frame(bench::kQuadro);
        p.log.Clear();
    }
    // Labels, not counters: the CSV run-all reads needs the same counters on every line.
    const auto stats = p.rt->Screen()->LastFrameStats();
    state.SetLabel(std::to_string(stats.sprites) + " sprites, " + std::to_string(stats.texts) +
                   " texts, " + std::to_string(stats.shapes) + " shapes");
}
BENCHMARK(BM_QuadroNivel7)->Unit(benchmark::kMillisecond)->MinTime(3);

// One iteration is one second of game time, so "per second" reads as times real time.
void BM_SegundoDeJogoSemDesenho(benchmark::State& state) {
    Pesada p(false);
    for (auto _ : state) {
        p.rt->Run(1.0, bench::kQuadro);
        p.log.Clear();
    }
}
BENCHMARK(BM_SegundoDeJogoSemDesenho)->Unit(benchmark::kMillisecond);

void BM_InicioAtePrimeiroQuadro(benchmark::State& state) {
    for (auto _ : state) {
        bench::PreparaJogo();
        auto rt = bench::NovoRuntime(true);
        RegistraCenas(rt->GetEngine());
        GameSetup::SelecionaLugar(bench::kLugarPesado);
        rt->GetEngine().LoadSceneNow("Jogo");
        rt->Frame(bench::kQuadro);
        benchmark::DoNotOptimize(rt->Screen()->LastFrameStats().sprites);
    }
}
BENCHMARK(BM_InicioAtePrimeiroQuadro)->Unit(benchmark::kMillisecond);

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
