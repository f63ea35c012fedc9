// Balance of the match: many headless matches per place and skill, played by the built-in player
// with drawing and sound off, and one table row per place and skill (markdown, as in the README).
//
//   balanco [--partidas N] [--lugares 0,1,...] [--habilidades crianca,adulto] [--dt S] [--semente
//   S]
//           [--por-partida]
//
// The target: a child reaches level 3-4, an adult level 6-7, on most matches.
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "bot/Habilidade.h"
#include "bot/Partidas.h"
#include "platform/app/Runtime.h"
#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/store/MemoryStore.h"
#include "platform/store/PreferenceStore.h"
#include "scenes/Cenas.h"

namespace {

std::vector<std::string> Separa(const std::string& lista) {
    std::vector<std::string> partes;
    std::stringstream in(lista);
    for (std::string p; std::getline(in, p, ',');)
        if (!p.empty()) partes.push_back(p);
    return partes;
}

struct Pedido {
    int partidas = 200;
    std::vector<int> lugares{0, 1, 2, 3, 4, 5};
    std::vector<std::string> habilidades{"crianca", "adulto"};
    double dt = 0.02;
    uint64_t semente = 1;
    bool porPartida = false;
};

bool Le(int argc, char** argv, Pedido& p) {
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const bool temValor = i + 1 < argc;
        if (a == "--partidas" && temValor) {
            p.partidas = std::atoi(argv[++i]);
        } else if (a == "--lugares" && temValor) {
            p.lugares.clear();
            for (auto& s : Separa(argv[++i])) p.lugares.push_back(std::atoi(s.c_str()));
        } else if (a == "--habilidades" && temValor) {
            p.habilidades = Separa(argv[++i]);
        } else if (a == "--dt" && temValor) {
            p.dt = std::atof(argv[++i]);
        } else if (a == "--semente" && temValor) {
            p.semente = std::strtoull(argv[++i], nullptr, 10);
        } else if (a == "--por-partida") {
            p.porPartida = true;
        } else {
            std::fprintf(stderr,
                         "balanco: unknown option '%s' (see the comment at the top of "
                         "bench/balanco.cpp)\n",
                         a.c_str());
            return false;
        }
    }
    return true;
}

void Linha(int lugar, const std::string& habilidade, const ResumoPartidas& s) {
    std::printf(
        "| %d | %s | %d | %.2f | %d/%d/%d/%d/%d/%d/%d | %.0f%% | %.1f | %.1f | %.1f%% | %.2f | "
        "%.2f | %.2f |\n",
        lugar, habilidade.c_str(), s.partidas, s.nivelMedio, s.porNivel[1], s.porNivel[2],
        s.porNivel[3], s.porNivel[4], s.porNivel[5], s.porNivel[6], s.porNivel[7],
        100 * s.fracaoNoAlvo, s.pontosMedios, s.moedasMedias, 100 * s.fracaoExplosoes,
        s.explosoesPorPartida, s.erradasPorPartida, s.expiradosPorPartida);
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    Pedido pedido;
    if (!Le(argc, argv, pedido)) return 2;
    platform::PreferenceStore::SetCurrent(std::make_shared<platform::MemoryStore>());
    platform::RuntimeOptions opcoes;
    opcoes.display = false;
    opcoes.sound = false;
    platform::Runtime runtime(opcoes);
    RegistraCenas(runtime.GetEngine());
    Partidas partidas(runtime);

    std::printf(
        "| place | skill | matches | mean level | level 1/2/3/4/5/6/7 | in target | "
        "score | coins | organic touched | explosions/match | wrong/match | "
        "expired/match |\n|---|---|---|---|---|---|---|---|---|---|---|---|\n");
    for (const std::string& nome : pedido.habilidades) {
        const Habilidade h = HabilidadePorNome(nome);
        const bool adulto = h.nome == "adulto";
        for (int lugar : pedido.lugares) {
            std::vector<ResultadoPartida> resultados;
            for (int i = 0; i < pedido.partidas; ++i) {
                const uint64_t s = pedido.semente + 1000003ull * lugar + i;
                platform::Random::SeedAll(s);
                resultados.push_back(partidas.Joga(lugar, h, s, pedido.dt));
                const auto& r = resultados.back();
                if (pedido.porPartida)
                    std::fprintf(stderr,
                                 "%s lugar %d semente %llu: nivel %d pontos %d moedas %d "
                                 "explosoes %d/%d erradas %d expirados %d parado %.1f s%s\n",
                                 nome.c_str(), lugar, static_cast<unsigned long long>(s), r.nivel,
                                 r.pontos, r.moedas, r.explosoes, r.organicosLancados,
                                 r.entregasErradas, r.expirados, r.segundosParado,
                                 r.terminou ? "" : " (unfinished)");
            }
            Linha(lugar, h.nome, Resume(resultados, adulto ? 6 : 3, adulto ? 7 : 4));
        }
    }
    return 0;
}
