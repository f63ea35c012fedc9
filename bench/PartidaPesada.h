#pragma once
/// The match at its heaviest, for the match benchmarks: place 2, the double and giant powers
/// owned, the adult bot playing, the score pushed to level 7 right after the tutorial and the
/// match time made endless, so that from then on every wave throws 12 large items with their
/// clocks, the trail follows the strokes and the effects burst. Uses the game, so only the
/// "bench_" side and the recorder include it; floors replay what the recorder wrote.
#include <memory>

#include "bot/IniciaBot.h"
#include "bot/JogadorRobo.h"
#include "foundation/Database.h"
#include "match/GameManager.h"
#include "match/Lixo.h"
#include "menu/GameSetup.h"
#include "platform/app/Runtime.h"
#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/render/AssetPath.h"
#include "platform/store/MemoryStore.h"
#include "platform/store/PreferenceStore.h"
#include "scenes/Cenas.h"

namespace bench {

constexpr int kLugarPesado = 2;
constexpr double kQuadro = 0.02;     // seconds of game time per frame, as the headless runs
constexpr double kAquecimento = 12;  // seconds of level 7 before measuring

inline void PreparaJogo() {
    platform::SetAssetDirectory(LNL_BENCH_ASSETS);
    platform::PreferenceStore::SetCurrent(std::make_shared<platform::MemoryStore>());
    Lixo::ReiniciaEstadoCompartilhado();
    ConsultaLoja loja;
    loja.poderAtivo = [](ItemTipo p) { return p == ItemTipo::DOBRO || p == ItemTipo::GIGANTE; };
    Database::SetConsultaLoja(loja);
}

inline std::unique_ptr<platform::Runtime> NovoRuntime(bool desenho, int largura = 1280,
                                                      int altura = 800) {
    platform::RuntimeOptions o;
    o.display = desenho;
    o.sound = false;
    o.width = largura;
    o.height = altura;
    return std::make_unique<platform::Runtime>(o);
}

/// Registers the scenes and loads the match at the heavy place.
inline void AbrePartida(platform::Runtime& rt, uint64_t semente = 7) {
    platform::Random::SeedAll(semente);
    RegistraCenas(rt.GetEngine());
    GameSetup::SelecionaLugar(kLugarPesado);
    rt.GetEngine().LoadSceneNow("Jogo");
}

/// Lets the adult bot through the tutorial of the open match, then makes it the heaviest.
inline GameManager& LevaAoNivel7(platform::Runtime& rt) {
    auto& engine = rt.GetEngine();
    IniciaBot(engine, rt.Input(), "adulto");
    GameManager* gm = engine.FindObjectOfType<GameManager>();
    for (int i = 0; i < 2000 && !gm->startGame; ++i) rt.Frame(kQuadro);
    gm->tempoDeJogo = 1e9f;
    gm->AddPontos(gm->pontuacaoNivel6Para7);
    rt.Run(kAquecimento, kQuadro);
    return *gm;
}

inline GameManager& PartidaNoNivel7(platform::Runtime& rt, uint64_t semente = 7) {
    AbrePartida(rt, semente);
    return LevaAoNivel7(rt);
}

}  // namespace bench
