// Many bot-played matches in one process, as a player going from match to match: each one ends
// with its results, never freezes, nothing escapes a hook, the saved coins and best scores add
// up, and the resident memory is printed after warm-up and at the end. The normal run plays 20
// matches; LNL_SOAK_PARTIDAS=1000 (in the ASan build) is the long soak.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>

#include "bot/Habilidade.h"
#include "bot/Partidas.h"
#include "foundation/Database.h"
#include "match/Lixo.h"
#include "platform/app/Runtime.h"
#include "platform/core/Random.h"
#include "platform/store/MemoryStore.h"
#include "platform/store/PreferenceStore.h"
#include "scenes/Cenas.h"

namespace {

long ResidenteKb() {
    std::ifstream statm("/proc/self/statm");
    long paginas = 0, residentes = 0;
    statm >> paginas >> residentes;
    return residentes * (sysconf(_SC_PAGESIZE) / 1024);
}

int Partidas() {
    const char* n = std::getenv("LNL_SOAK_PARTIDAS");
    return n ? std::max(1, std::atoi(n)) : 20;
}

TEST(Soak, PartidasSeguidasTerminamSemErroESomamMoedasERecordes) {
    platform::PreferenceStore::SetCurrent(std::make_shared<platform::MemoryStore>());
    // A fresh process for the first match; between matches the shared state is the game's own.
    Lixo::ReiniciaEstadoCompartilhado();
    Database::SetConsultaLoja({});
    platform::RuntimeOptions opcoes;
    opcoes.display = false;
    opcoes.sound = false;
    platform::Runtime runtime(opcoes);
    RegistraCenas(runtime.GetEngine());
    ::Partidas partidas(runtime);

    const int n = Partidas();
    const int aquecimento = std::max(1, std::min(n / 10, 50));
    long kbAquecido = 0, kbPico = 0;
    int moedas = 0, explosoes = 0, erradas = 0, expirados = 0;
    std::array<int, 6> recordes{};
    for (int i = 0; i < n; ++i) {
        const int lugar = i % 6;
        const Habilidade h = (i / 6) % 2 ? HabilidadeAdulto() : HabilidadeCrianca();
        const uint64_t semente = 1000 + i;
        platform::Random::SeedAll(semente);
        const ResultadoPartida r = partidas.Joga(lugar, h, semente, 0.02);
        SCOPED_TRACE("match " + std::to_string(i) + ", place " + std::to_string(lugar) + ", " +
                     h.nome + ", seed " + std::to_string(semente));
        EXPECT_TRUE(r.passouTutorial);
        EXPECT_TRUE(r.terminou);
        EXPECT_TRUE(r.erros.empty()) << r.erros.front();
        EXPECT_LT(r.segundosParado, 5) << "every item hung locked with no collecting phase";
        moedas += r.moedas;
        explosoes += r.explosoes;
        erradas += r.entregasErradas;
        expirados += r.expirados;
        recordes[lugar] = std::max(recordes[lugar], r.pontos);
        if (i + 1 == aquecimento) kbAquecido = ResidenteKb();
        kbPico = std::max(kbPico, ResidenteKb());
        if (::testing::Test::HasFailure()) break;
    }
    EXPECT_EQ(Database::GetMoedas(), moedas) << "every match's coins were saved";
    // The tally reads the game's log lines: a line reworded must fail here, not quietly count
    // nothing in the balance table. Over these matches the child's mistakes show each kind.
    if (n >= 20) {
        EXPECT_GT(explosoes, 0) << "no organic explosion was counted";
        EXPECT_GT(erradas, 0) << "no wrong basket was counted";
        EXPECT_GT(expirados, 0) << "no expired clock was counted";
    }
    for (int lugar = 0; lugar < 6; ++lugar)
        if (n > lugar) {
            EXPECT_EQ(Database::GetBestScore(lugar), recordes[lugar]) << lugar;
        }

    const long kbFim = ResidenteKb();
    std::printf(
        "soak: %d matches; resident %ld kB after %d (warm-up), %ld kB at the end, "
        "peak %ld kB; drift %+ld kB (%+.1f kB per match)\n",
        n, kbAquecido, aquecimento, kbFim, kbPico, kbFim - kbAquecido,
        n > aquecimento ? double(kbFim - kbAquecido) / (n - aquecimento) : 0.0);
    ::testing::Test::RecordProperty("partidas", n);
    ::testing::Test::RecordProperty("deriva_kb", static_cast<int>(kbFim - kbAquecido));
}

}  // namespace
