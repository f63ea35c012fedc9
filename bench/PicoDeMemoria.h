#pragma once
/// Peak resident memory of some work, measured in a fresh process: the benchmark program runs
/// itself again with `--filho`, and the kernel's account of that child's largest resident set is
/// the figure. Reported as the iteration's time, one millisecond per megabyte, so that run-all's
/// ratio (floor's figure over ours) reads as for the other benchmarks: 1.00 is as little memory
/// as the floor, 0.50 twice as much; the label gives the plain figure.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <string>

namespace bench {

inline void MedePicoDeMemoria(benchmark::State& state) {
    double mb = 0;
    for (auto _ : state) {
        const pid_t filho = fork();
        if (filho == 0) {
            execl("/proc/self/exe", "pico", "--filho", static_cast<char*>(nullptr));
            _exit(127);
        }
        int status = 0;
        rusage uso{};
        if (filho < 0 || wait4(filho, &status, 0, &uso) != filho || !WIFEXITED(status) ||
            WEXITSTATUS(status) != 0) {
            state.SkipWithError("the measured child failed");
            return;
        }
        mb = double(uso.ru_maxrss) / 1024;  // kilobytes on Linux
        state.SetIterationTime(mb / 1000);
    }
    state.SetLabel(std::to_string(static_cast<int>(mb + 0.5)) + " MB peak resident");
}

/// In main: runs `trabalho` and exits when this is the measured child.
template <class F>
int SeForFilho(int argc, char** argv, F trabalho) {
    if (argc > 1 && std::strcmp(argv[1], "--filho") == 0) {
        trabalho();
        return 0;
    }
    return -1;
}

}  // namespace bench
