// The store's flush at the end of a match: the coins, the place's best score and a text value
// written, then made durable (one SQLite transaction, WAL, synchronous FULL) in a fresh data
// directory. floor_gravacao writes and fsyncs a small file of the same size instead.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/core/Log.h"
#include "platform/store/SqliteStore.h"

namespace {

void BM_GravaFimDePartida(benchmark::State& state) {
    platform::Log::Capture log;
    char modelo[] = "/var/tmp/lnl-bench-XXXXXX";
    const std::filesystem::path dir = mkdtemp(modelo);
    {
        auto store = platform::SqliteStore::Open(dir);
        int64_t moedas = 0;
        for (auto _ : state) {
            store->SetInt("moedas", moedas += 17);
            store->SetInt("recorde_espaco_2", moedas);
            store->SetString("missao_atual", "{\"tipo\":\"FAZER_PONTOS\",\"progresso\":" +
                                                 std::to_string(moedas) + "}");
            if (!store->Flush()) state.SkipWithError("flush failed");
        }
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_GravaFimDePartida)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
