// The floor of bench_gravacao: the same few values written to a small file with write() and
// made durable with fsync(), the least a durable save can cost.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <string>

namespace {

void BM_GravaFimDePartida(benchmark::State& state) {
    char modelo[] = "/var/tmp/lnl-floor-XXXXXX";
    const std::string dir = mkdtemp(modelo);
    const std::string arquivo = dir + "/preferencias";
    const int fd = open(arquivo.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    long moedas = 0;
    for (auto _ : state) {
        moedas += 17;
        const std::string dados =
            "moedas=" + std::to_string(moedas) + "\nrecorde_espaco_2=" + std::to_string(moedas) +
            "\nmissao_atual={\"tipo\":\"FAZER_PONTOS\",\"progresso\":" + std::to_string(moedas) +
            "}\n";
        if (pwrite(fd, dados.data(), dados.size(), 0) < 0 || fsync(fd) != 0)
            state.SkipWithError("write failed");
    }
    close(fd);
    unlink(arquivo.c_str());
    rmdir(dir.c_str());
}
BENCHMARK(BM_GravaFimDePartida)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
