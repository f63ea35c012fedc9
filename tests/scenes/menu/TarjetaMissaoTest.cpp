// The mission band as the map shows it ("VitrineMissao"), headless, on an in-memory store with
// clocks that stand still until a test moves them. Presses go in as window pixels, like the
// app's --script lines, at the centre of each control.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>

#include "foundation/Cronometro.h"
#include "foundation/Database.h"
#include "missions/GerenciadorMissaoAtiva.h"
#include "missions/MissaoGuardada.h"
#include "missions/MissoesFixture.h"
#include "platform/app/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Canvas.h"
#include "platform/render/UiImage.h"
#include "platform/render/UiLayout.h"
#include "platform/render/UiText.h"
#include "scenes/vitrine/VitrineMissao.h"
#include "toolkit/AbstractCliqueBounce.h"

using namespace std::chrono_literals;
using platform::DateTime;
using platform::SceneObject;
using platform::Vec2;

namespace {

constexpr double DT = 0.02;

struct TarjetaMissao : ::testing::Test, missoes_test::AmbienteMissoes {
    std::unique_ptr<platform::Runtime> runtime;
    GerenciadorMissaoAtiva* g = nullptr;

    void SetUp() override { AbstractCliqueBounce::isBloqueado = false; }
    void TearDown() override {
        runtime.reset();
        AbstractCliqueBounce::isBloqueado = false;
    }

    /// The map opened (again): a fresh scene over what the store holds.
    void Abre() {
        runtime.reset();
        platform::RuntimeOptions opcoes;
        opcoes.display = false;
        opcoes.sound = false;
        runtime = std::make_unique<platform::Runtime>(opcoes);
        auto& engine = runtime->GetEngine();
        RegisterVitrineMissao(engine);
        engine.LoadSceneNow("VitrineMissao");
        g = engine.Find("TarjetaMissao")->Get<GerenciadorMissaoAtiva>();
        ASSERT_NE(g, nullptr);
        Passo();
    }
    void Passo(int quadros = 1) {
        for (int i = 0; i < quadros; ++i) runtime->Frame(DT);
    }
    void Segundos(double s) { Passo(static_cast<int>(s / DT + 0.5)); }

    SceneObject& Objeto(const char* nome) { return *runtime->GetEngine().Find(nome); }
    /// A tap at the centre of a control, in window pixels (top-left origin).
    void Toca(const char* nome) {
        SceneObject* alvo = &Objeto(nome);
        Vec2 centro{-1, -1};
        platform::ForEachUiElement([&](SceneObject& o, const platform::UiPlacement& p) {
            if (&o == alvo)
                centro = p.toPixels.Apply({p.rect.x + p.rect.w / 2, p.rect.y + p.rect.h / 2});
        });
        ASSERT_GE(centro.x, 0) << nome << " is not on screen";
        runtime->Input().MouseButton(0, true, centro);
        Passo();
        runtime->Input().MouseButton(0, false, centro);
        Passo();
    }

    std::string Texto(const platform::Ref<platform::UiText>& t) const { return t->text; }
    bool BauVisivel() const { return g->bau->Obj().ActiveInHierarchy(); }
    bool PlayVisivel() const { return g->botaoPlayMissao->ActiveInHierarchy(); }
    bool TempoVisivel() const { return g->tempoMissao->Obj().ActiveSelf(); }
    float X() const { return g->Obj().localPosition.x; }

    void GuardaMissao(ControleMissoes::Missao m, platform::Ticks periodoRestante) {
        store->SetString("Missao", EscreveMissaoGuardada(m));
        store->SetInt("indiceMissao", 2);  // the mission after it: record 2
        Database::SeTimeStamp("cronometro_missao", inicio + periodoRestante);
    }
};

}  // namespace

TEST_F(TarjetaMissao, PrimeiraVezMostraAMissaoUmComOBauEAbrePeloBau) {
    Abre();
    EXPECT_EQ(Texto(g->textoMissao), "Complete 1 jogo");
    EXPECT_EQ(Texto(g->valorMissao), "10 moedas");
    EXPECT_EQ(Texto(g->textoProgresso), "0 / 1");
    EXPECT_EQ(g->pictograma->sprite.file, "svg/missao_jogos.svg");
    EXPECT_TRUE(BauVisivel());
    EXPECT_FALSE(PlayVisivel());
    EXPECT_FALSE(g->flagAbraFechaMissoes);

    const float fechada = X();
    Toca("Bau");
    EXPECT_TRUE(g->movimento);
    Segundos(0.5);
    g->AbreOuFechaMissoes();  // a second toggle within a second of the first is ignored
    Segundos(0.3);
    EXPECT_TRUE(g->flagAbraFechaMissoes);
    EXPECT_TRUE(PlayVisivel());
    EXPECT_FALSE(BauVisivel());
    Segundos(1);
    EXPECT_FALSE(g->movimento);
    EXPECT_FLOAT_EQ(X(), fechada + GerenciadorMissaoAtiva::DESLOCAMENTO);
    EXPECT_FALSE(TempoVisivel());
    EXPECT_FALSE(AbstractCliqueBounce::isBloqueado);
}

TEST_F(TarjetaMissao, PlayIniciaOPeriodoMostraOTempoEUmSegundoDepoisRecolheATarja) {
    Abre();
    Toca("Bau");
    Segundos(2);
    const float aberta = X();
    Toca("BotaoPlayMissao");
    EXPECT_TRUE(ControleMissoes::MissaoAtual().IsAtivo());
    EXPECT_EQ(Database::GeTimeStamp("cronometro_missao", {}), inicio + 24h);
    Passa(1s);
    Segundos(0.8);  // a poll while the band is still out
    EXPECT_TRUE(TempoVisivel());
    EXPECT_TRUE(g->flagAbraFechaMissoes);
    EXPECT_EQ(Texto(g->tempoMissao), " 23:59:59");
    Passa(4s);
    Segundos(0.8);
    EXPECT_EQ(Texto(g->tempoMissao), " 23:59:55");
    EXPECT_FALSE(PlayVisivel());
    EXPECT_TRUE(BauVisivel());
    Segundos(1.5);
    EXPECT_FLOAT_EQ(X(), aberta - GerenciadorMissaoAtiva::DESLOCAMENTO);
    EXPECT_FALSE(g->flagAbraFechaMissoes);
    EXPECT_FALSE(AbstractCliqueBounce::isBloqueado);
    Passa(1h);
    Segundos(0.8);
    EXPECT_EQ(Texto(g->tempoMissao), " 22:59:55");

    // Open again: a running mission shows the chest, not the play button.
    Toca("Bau");
    Segundos(1.2);
    EXPECT_TRUE(BauVisivel());
    EXPECT_FALSE(PlayVisivel());
}

TEST_F(TarjetaMissao, MissaoConcluidaNaPartidaAparecePronta) {
    ControleMissoes::Missao papel(3, "Colete 50 objetos de papel", 50, 20, "papel");
    papel.ativo = papel.concluido = 1;
    papel.pontuacao = 50;
    GuardaMissao(papel, 42min + 17s);
    Abre();
    Segundos(1);
    EXPECT_EQ(Texto(g->textoMissao), "Missão Concluída!");
    EXPECT_EQ(Texto(g->valorMissao), "");
    EXPECT_EQ(Texto(g->textoAuxiliar), "Próxima missão em : ");
    EXPECT_EQ(Texto(g->tempoMissao), " 00:42:17");
    EXPECT_EQ(Texto(g->textoProgresso), "50 / 50");
    EXPECT_FLOAT_EQ(g->barraProgresso->fillAmount, 1);
    EXPECT_EQ(g->bau->sprite.file, "svg/ui_bau_aberto.svg");
    EXPECT_EQ(g->pictograma->sprite.file, "svg/picto_papel.svg");
    EXPECT_FALSE(g->moeda->ActiveSelf());
}

TEST_F(TarjetaMissao, FimDoPeriodoComOMapaAbertoTrazAProximaMissaoNoProximoPoll) {
    ControleMissoes::Missao pontos(2, "Faça acima de 50 pontos", 50, 2, " ");
    pontos.ativo = 1;
    pontos.pontuacao = 12;
    GuardaMissao(pontos, 10s);
    Abre();
    Toca("Bau");
    Segundos(2);
    EXPECT_EQ(Texto(g->textoProgresso), "12 / 50");
    EXPECT_FLOAT_EQ(g->barraProgresso->fillAmount, 12.f / 50);
    EXPECT_TRUE(TempoVisivel());
    Passa(10s);
    Segundos(g->timeVerificacao + 2 * DT);
    EXPECT_EQ(Texto(g->textoMissao), "Complete 1 jogo sem coletar lixo proibido");
    EXPECT_EQ(Texto(g->valorMissao), "10 moedas");
    EXPECT_EQ(Texto(g->textoAuxiliar), "");
    EXPECT_FALSE(TempoVisivel());
    EXPECT_TRUE(PlayVisivel());  // the band is out and the new mission waits
    EXPECT_EQ(store->FindInt("indiceMissao"), 3);
}

TEST_F(TarjetaMissao, PlayComOPeriodoAindaCorrendoDeixaEsperandoMasRecolheATarja) {
    Database::SeTimeStamp("cronometro_missao", inicio + 3h);
    Abre();
    Toca("Bau");
    Segundos(2);
    Toca("BotaoPlayMissao");
    Segundos(2.5);
    EXPECT_FALSE(ControleMissoes::MissaoAtual().IsAtivo());
    EXPECT_FALSE(PlayVisivel());
    EXPECT_TRUE(BauVisivel());
    EXPECT_FALSE(g->flagAbraFechaMissoes);
    EXPECT_FALSE(AbstractCliqueBounce::isBloqueado);
}

TEST_F(TarjetaMissao, SairDoMapaLogoDepoisDoPlayNaoDeixaOsBotoesTravados) {
    Abre();
    Toca("Bau");
    Segundos(2);
    // The play button's bounce is over; the band still holds the lock for its delayed start.
    AbstractCliqueBounce::isBloqueado = true;
    g->IniciaMissao(*g->cronometro);
    Segundos(0.5);
    runtime->GetEngine().LoadSceneNow("VitrineMissao");  // the back key, within the second
    EXPECT_FALSE(AbstractCliqueBounce::isBloqueado);
    EXPECT_TRUE(ControleMissoes::MissaoAtual().IsAtivo());
}
