#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>

#include "CenaJogoFixture.h"
#include "platform/app/InputScript.h"

namespace cena_test {
namespace {

std::filesystem::path ArquivoRoteiro() {
    return std::filesystem::path(__FILE__).parent_path() / "partida_lago.roteiro";
}

Vec2 NaTela(Vec2 p) {
    return {std::clamp(p.x, -7.5f, 7.5f), std::clamp(p.y, -4.5f, 4.5f)};
}

// Plays the match as a child would, aiming at the items where they are: passes the tutorial,
// sweeps one stroke across two recyclables of a wave (the rest of it falls away), drags one
// into its basket and lets the other run out of time.
void JogaPartida(CenaJogo& c) {
    c.PassaTutorial();
    if (::testing::Test::HasFatalFailure()) return;

    bool varreu = false;
    for (int onda = 0; onda < 12 && !varreu; ++onda) {
        // Wait for a wave fully launched with a free pair well up on the screen.
        std::optional<std::pair<Lixo*, Lixo*>> par;
        for (int i = 0; i < 200 && !par; ++i) {
            if (c.gm->GetCarga() == 0) par = ParLivre(c.Itens());
            if (!par) c.Passo();
        }
        if (!par) {
            for (int i = 0; i < 400 && !c.Itens().empty(); ++i) c.Passo();
            continue;
        }
        auto [um, outro] = *par;
        const Vec2 a = CenaJogo::Onde(um), b = CenaJogo::Onde(outro);
        Vec2 dir = b - a;
        dir = dir / std::max(dir.Length(), 0.01f);
        c.Aperta(NaTela(a - dir * 1.6f));
        c.Move(CenaJogo::Onde(um));
        c.Move(CenaJogo::Onde(outro));
        c.Move(NaTela(CenaJogo::Onde(outro) + dir * 1.6f));
        c.Solta(NaTela(CenaJogo::Onde(outro) + dir * 1.6f));
        varreu = um->lixoTravado && outro->lixoTravado;
        if (!varreu)
            for (int i = 0; i < 400 && !c.Itens().empty(); ++i) c.Passo();
    }
    ASSERT_TRUE(varreu) << "no two recyclables came up to sweep";
    // The rest of the wave falls off the screen; then the collecting begins.
    for (int i = 0; i < 250 && !c.gm->IsMecanicaColeta(); ++i) c.Passo();
    ASSERT_TRUE(c.gm->IsMecanicaColeta());

    c.Segundos(1);  // the characters walk in, the camera glides to the collecting view
    auto itens = c.Itens();
    ASSERT_EQ(itens.size(), 2u);
    Lixo* entregue = itens[0];
    const char* nomeCesto =
        entregue->GetTipo() == c.gm->tipoEsquerdo ? "CestoEsquerdo" : "CestoDireito";
    const Vec2 cesto = c.Engine().Find(nomeCesto)->Position().XY();
    const Vec2 inicio = CenaJogo::Onde(entregue);
    c.Aperta(inicio);
    for (int i = 1; i <= 6; ++i) c.Move(Vec2::Lerp(inicio, cesto, i / 6.f));
    c.Passo(2);
    c.Solta(cesto);
    c.Segundos(9);
}

void ConfereDiagnosticos(const CenaJogo& c) {
    EXPECT_EQ(c.Linhas("LifeTime: 8.4"), 1) << "a combo of 2 gives both 7 s x 1.2";
    EXPECT_EQ(c.Linhas("4 pontos ganhos! Total: 6"), 1) << "two locks, then the combo of 2";
    EXPECT_EQ(c.Linhas("5 pontos ganhos! Total: 11"), 1) << "the delivery into the right basket";
    EXPECT_EQ(c.Linhas("Errou!"), 0);
    EXPECT_EQ(c.Linhas("Tempo acabou!"), 1) << "the item left alone vanishes";
    if (::testing::Test::HasFailure())
        for (auto& l : c.log.Lines()) std::fprintf(stderr, "  | %s\n", l.c_str());
}

TEST_F(CenaJogo, PartidaJogadaComComboColetaEntregaEUmItemQueExpira) {
    Abre();
    JogaPartida(*this);
    ConfereDiagnosticos(*this);
    if (const char* destino = std::getenv("LNL_GRAVA_ROTEIRO")) {
        std::ofstream(destino)
            << "# Place 4 (LAGO), seed 3, fixed dt 0.02: tutorial, a combo of 2,\n"
            << "# a delivery into the right basket and an item left to expire.\n"
            << Roteiro();
    }
}

TEST_F(CenaJogo, ORoteiroGravadoRepeteAMesmaPartida) {
    auto gravado = platform::InputScript::Load(ArquivoRoteiro().string());
    Abre();
    auto& input = runtime->Input();
    for (int i = 0; i < 6000 && !gravado.Finished(); ++i) {
        for (const auto& e : gravado.TakeDue(platform::Time::RealtimeSinceStartup())) {
            const Vec2 p{e.x, e.y};
            if (e.kind == platform::ScriptEvent::Kind::Move)
                input.MouseMoved(p);
            else if (e.kind != platform::ScriptEvent::Kind::Back)
                input.MouseButton(0, e.kind == platform::ScriptEvent::Kind::Down, p);
        }
        Passo();
    }
    Segundos(9);
    SCOPED_TRACE(
        "if only this test fails, the match's random draws or physics changed: "
        "re-record the script with LNL_GRAVA_ROTEIRO=" +
        ArquivoRoteiro().string() + " test_scenes --gtest_filter=*PartidaJogada*");
    ConfereDiagnosticos(*this);
}

}  // namespace
}  // namespace cena_test
