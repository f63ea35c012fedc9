#include "Execucao.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <sstream>
#include <string_view>

extern char** environ;

namespace {

void Drena(int fd, std::string& destino, bool& aberto) {
    char buf[4096];
    const ssize_t n = ::read(fd, buf, sizeof buf);
    if (n > 0)
        destino.append(buf, static_cast<size_t>(n));
    else if (n == 0 || errno != EINTR)
        aberto = false;
}

}  // namespace

std::vector<std::string> Execucao::LinhasDeProblema() const {
    std::vector<std::string> linhas;
    std::istringstream in(erros);
    for (std::string l; std::getline(in, l);)
        if (l.rfind("erro: ", 0) == 0 || l.rfind("aviso: ", 0) == 0 ||
            l.rfind("lixo-no-lugar: ", 0) == 0)
            linhas.push_back(l);
    return linhas;
}

namespace {

Execucao Roda(const std::vector<std::string>& args, const std::vector<std::string>& ambiente,
              const std::string& pasta, int guardaSegundos,
              const std::function<bool(const std::string&)>& mataQuando) {
    Execucao r;
    int err[2], out[2];
    if (::pipe(err) != 0 || ::pipe(out) != 0) return r;
    // A variable given here replaces the one inherited: getenv finds the first of two.
    std::vector<std::string> env = ambiente;
    for (char** e = environ; *e; ++e) {
        const std::string_view herdada(*e);
        bool trocada = false;
        for (const std::string& a : ambiente)
            trocada = trocada || herdada.substr(0, herdada.find('=') + 1) ==
                                     std::string_view(a).substr(0, a.find('=') + 1);
        if (!trocada) env.emplace_back(*e);
    }
    std::vector<char*> argv{const_cast<char*>(LNL_GAME)}, envp;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    const pid_t filho = ::fork();
    if (filho == 0) {
        ::dup2(err[1], 2);
        ::dup2(out[1], 1);
        ::close(err[0]);
        ::close(out[0]);
        if (!pasta.empty() && ::chdir(pasta.c_str()) != 0) ::_exit(127);
        ::execve(LNL_GAME, argv.data(), envp.data());
        ::_exit(127);
    }
    ::close(err[1]);
    ::close(out[1]);
    const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(guardaSegundos);
    bool errAberto = true, outAberto = true;
    while (errAberto || outAberto) {
        pollfd fds[2] = {{err[0], POLLIN, 0}, {out[0], POLLIN, 0}};
        if (::poll(fds, 2, 1000) > 0) {
            if (errAberto && fds[0].revents) Drena(err[0], r.erros, errAberto);
            if (outAberto && fds[1].revents) Drena(out[0], r.saida, outAberto);
        }
        if (mataQuando && !r.morto && mataQuando(r.erros)) {
            ::kill(filho, SIGKILL);
            r.morto = true;
        }
        if (std::chrono::steady_clock::now() > limite) {
            ::kill(filho, SIGKILL);
            r.travou = true;
            break;
        }
    }
    ::close(err[0]);
    ::close(out[0]);
    int estado = 0;
    while (::waitpid(filho, &estado, 0) < 0 && errno == EINTR) {
    }
    if (!r.travou && WIFEXITED(estado)) r.status = WEXITSTATUS(estado);
    // Killed on purpose only if the game was still running then, not after it ended on its own.
    r.morto = r.morto && WIFSIGNALED(estado) && WTERMSIG(estado) == SIGKILL;
    return r;
}

}  // namespace

Execucao Executa(const std::vector<std::string>& args, const std::vector<std::string>& ambiente,
                 const std::string& pasta, int guardaSegundos) {
    return Roda(args, ambiente, pasta, guardaSegundos, {});
}

Execucao ExecutaAte(const std::vector<std::string>& args,
                    const std::function<bool(const std::string&)>& mataQuando, int guardaSegundos) {
    return Roda(args, {}, {}, guardaSegundos, mataQuando);
}
