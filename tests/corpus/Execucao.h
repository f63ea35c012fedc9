#pragma once
/// One run of the game as a separate process: its arguments and environment, what it wrote on
/// standard error, its exit status. A run that does not end within a generous guard time is
/// killed and reported as hung (the guard only catches hangs; no result depends on speed).
#include <functional>
#include <string>
#include <vector>

struct Execucao {
    int status = -1;      // exit status; -1 when killed or hung
    bool travou = false;  // killed by the guard
    bool morto = false;   // killed on purpose (mataQuando), with SIGKILL
    std::string erros;    // standard error
    std::string saida;    // standard output
    /// Lines of standard error that report a problem ("erro: ", "aviso: ", "lixo-no-lugar: ").
    std::vector<std::string> LinhasDeProblema() const;
};

/// Runs the game binary with `args`; `ambiente` holds "NAME=value" entries added to the
/// current environment; `pasta` is the working directory (empty: the current one).
Execucao Executa(const std::vector<std::string>& args,
                 const std::vector<std::string>& ambiente = {}, const std::string& pasta = {},
                 int guardaSegundos = 300);

/// The same, killing the game with SIGKILL, as a phone kills an app in the background, as soon
/// as what it wrote on standard error so far makes `mataQuando` true.
Execucao ExecutaAte(const std::vector<std::string>& args,
                    const std::function<bool(const std::string& erros)>& mataQuando,
                    int guardaSegundos = 300);
