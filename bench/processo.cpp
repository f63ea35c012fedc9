// One whole-process measurement, the way a user runs a program: runs COMMAND once and prints
// its wall time from fork to exit in milliseconds and the kernel's account of its peak resident
// set in KiB, "ms kib" on one line. Its own output and errors go to /dev/null unless
// LNL_PROCESSO_SAIDA is set. The exit status is the command's (1 when it could not start).
//
//   processo COMMAND [ARGUMENTS...]
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: processo COMMAND [ARGUMENTS...]\n");
        return 2;
    }
    const auto t0 = std::chrono::steady_clock::now();
    const pid_t filho = fork();
    if (filho == 0) {
        if (!std::getenv("LNL_PROCESSO_SAIDA")) {
            const int null = open("/dev/null", O_WRONLY);
            dup2(null, STDOUT_FILENO);
            dup2(null, STDERR_FILENO);
        }
        execvp(argv[1], argv + 1);
        _exit(127);
    }
    int status = 0;
    rusage uso{};
    if (filho < 0 || wait4(filho, &status, 0, &uso) != filho) return 1;
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    std::printf("%.2f %ld\n", ms, uso.ru_maxrss);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}
