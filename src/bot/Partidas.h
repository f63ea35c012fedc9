#pragma once
/// Whole matches of "Jogo" played by the built-in player, one after another in one engine, as a
/// player who goes from one match straight into the next would: the place is chosen, the scene
/// loads, the player taps through the tutorial and plays until the time runs out and the results
/// have been counted up. Used to measure balance, simulation speed and memory over many matches.
/// The tally reads the driver and the game's log lines; the player itself only plays by pointer.
#include <cstdint>
#include <string>
#include <vector>

#include "bot/Habilidade.h"

namespace platform {
class Runtime;
}
class JogadorRobo;

struct ResultadoPartida {
    int lugar = 0;
    std::string habilidade;
    uint64_t semente = 0;
    bool terminou = false;        // the results were shown before the time limit of the run
    bool passouTutorial = false;  // the match time started: the player got through the tutorial
    int nivel = 1;                // level reached, 1..7
    int pontos = 0;
    int moedas = 0;
    int organicosLancados = 0;
    int explosoes = 0;  // organic items touched
    int entregasErradas = 0;
    int expirados = 0;          // items whose collecting clock ran out
    double segundosDeJogo = 0;  // game time the match took, tutorial and results included
    /// The longest stretch of running match in which every item on screen hung locked while the
    /// phase stayed LANCAMENTO: nothing left to sweep, nothing to collect. Waves fill up within a
    /// second or so; a long stretch is a frozen match.
    double segundosParado = 0;
    std::vector<std::string> erros;  // the engine's error lines (exceptions that escaped hooks)
};

class Partidas {
  public:
    /// Plays on `runtime`'s engine, which must have the "Jogo" scene registered.
    explicit Partidas(platform::Runtime& runtime);

    /// One match at `lugar` (0..5) with a fresh player of `habilidade` seeded with `semente`,
    /// frames of `dt` seconds, at most `limiteSegundos` of game time.
    ResultadoPartida Joga(int lugar, const Habilidade& habilidade, uint64_t semente, double dt,
                          double limiteSegundos = 300);

  private:
    platform::Runtime& runtime_;
    JogadorRobo* robo_ = nullptr;
};

/// The figures of many matches of one place and skill.
struct ResumoPartidas {
    int partidas = 0;
    int terminadas = 0;
    double nivelMedio = 0, pontosMedios = 0, moedasMedias = 0;
    double fracaoExplosoes = 0;  // organic items touched / organic items launched
    double explosoesPorPartida = 0;
    double fracaoNoAlvo = 0;  // matches whose level is in [nivelMin, nivelMax]
    double erradasPorPartida = 0, expiradosPorPartida = 0;
    std::vector<int> porNivel = std::vector<int>(8, 0);  // matches ending at each level
};

ResumoPartidas Resume(const std::vector<ResultadoPartida>& resultados, int nivelMin, int nivelMax);
