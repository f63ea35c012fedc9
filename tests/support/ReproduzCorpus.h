#pragma once
/// Replays a fuzz target over its seed corpus, each input in a child process of its own: a fault
/// that traps or aborts kills only that child, and the failure names the input that caused it
/// (a trap in the test program itself would end every test with nothing but a trace).
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

using AlvoDeFuzz = int (*)(const uint8_t* data, size_t size);

/// How many inputs were replayed; each one that did not end normally is a test failure.
inline size_t ReproduzCorpus(const std::filesystem::path& pasta, AlvoDeFuzz alvo) {
    size_t entradas = 0;
    for (const auto& arquivo : std::filesystem::directory_iterator(pasta)) {
        std::ifstream in(arquivo.path(), std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(in), {}};
        std::fflush(nullptr);  // nothing buffered may be written twice
        const pid_t filho = ::fork();
        if (filho < 0) {
            ADD_FAILURE() << "fork failed: " << std::strerror(errno);
            return entradas;
        }
        if (filho == 0) {
            alvo(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
            std::fflush(nullptr);
            ::_exit(0);
        }
        int estado = 0;
        while (::waitpid(filho, &estado, 0) < 0 && errno == EINTR) {
        }
        if (WIFSIGNALED(estado))
            ADD_FAILURE() << "the input " << arquivo.path().filename() << " killed the target ("
                          << strsignal(WTERMSIG(estado)) << ")";
        else if (!WIFEXITED(estado) || WEXITSTATUS(estado) != 0)
            ADD_FAILURE() << "the input " << arquivo.path().filename()
                          << " made the target exit with status " << WEXITSTATUS(estado);
        ++entradas;
    }
    return entradas;
}
