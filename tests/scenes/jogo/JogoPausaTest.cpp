// The pause of a match: what stops, what comes back, and what no interruption may do.
#include <gtest/gtest.h>

#include <filesystem>

#include "CenaJogoFixture.h"
#include "match/PausaDaPartida.h"
#include "match/Relogio.h"
#include "platform/app/InputScript.h"
#include "platform/physics/Body.h"
#include "stage/Tutorial.h"
#include "support/CentroNaTela.h"
#include "toolkit/AbstractCliqueBounce.h"
#include "toolkit/DialogoSimNao.h"
#include "toolkit/PauseAudios.h"
#include "toolkit/SomDaPausa.h"

namespace cena_test {
namespace {

// Counts the flushes, so that "on the disk at once" can be seen without a disk.
struct StoreQueConta : platform::MemoryStore {
    int flushes = 0;
    bool Flush() override {
        ++flushes;
        return true;
    }
};

struct Item {
    Vec2 posicao, velocidade;
    float giro, lifeTime, relogio;
    bool travado;
    bool operator==(const Item&) const = default;
};

// Everything of the match that moves with game time.
struct Retrato {
    std::vector<Item> itens;
    float tempoDeJogo;
    int pontos;
    double agora;
    bool operator==(const Retrato&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Retrato& r) {
    out << "tempo " << r.tempoDeJogo << ", pontos " << r.pontos << ", agora " << r.agora;
    for (const Item& i : r.itens)
        out << "\n  item em (" << i.posicao.x << ", " << i.posicao.y << "), vida " << i.lifeTime
            << ", relógio " << i.relogio;
    return out;
}

struct Pausa : CenaJogo {
    std::shared_ptr<StoreQueConta> contador = std::make_shared<StoreQueConta>();

    void SetUp() override {
        CenaJogo::SetUp();
        platform::PreferenceStore::SetCurrent(contador);
        AbstractCliqueBounce::isBloqueado = false;
    }
    void TearDown() override {
        CenaJogo::TearDown();
        PauseAudios::PauseOrStartAll(false);
        AbstractCliqueBounce::isBloqueado = false;
    }

    /// A new run of the match, as a new start of the game would be.
    void Reabre() {
        runtime.reset();
        Lixo::ReiniciaEstadoCompartilhado();
        Abre();
    }

    PausaDaPartida& Controle() {
        return Engine().Find("PausaDaPartida")->GetOrThrow<PausaDaPartida>();
    }
    bool PainelAberto() {
        auto* painel = Controle().painel.Get();
        return painel && painel->ActiveInHierarchy();
    }
    DialogoSimNao& Dialogo() { return *Controle().dialogoSair; }

    Retrato Agora() {
        Retrato r{{}, gm->tempoDeJogo, gm->pontos, platform::Time::Now()};
        for (Lixo* l : Itens()) {
            const auto& body = l->Obj().GetOrThrow<platform::Body>();
            r.itens.push_back({Onde(l), body.Velocity(), l->Obj().localEuler.z, l->lifeTime,
                               l->relogio ? l->relogio->Angulo() : 0, l->lixoTravado});
        }
        return r;
    }

    Vec2 Centro(const std::string& nome) {
        const Vec2 c = CentroNaTela(Engine().Find(nome));
        EXPECT_GE(c.x, 0) << nome << " is not on the screen";
        return c;
    }
    /// A tap on a UI button, then frames until its bounce has settled and its action ran.
    void TocaBotao(const std::string& nome) {
        const Vec2 p = Centro(nome);
        runtime->Input().MouseButton(0, true, p);
        Passo();
        runtime->Input().MouseButton(0, false, p);
        for (int i = 0; i < 500 && AbstractCliqueBounce::isBloqueado; ++i) Passo();
        ASSERT_FALSE(AbstractCliqueBounce::isBloqueado) << nome << " never settled";
    }
    void Volta() {
        runtime->Input().BackPressed();
        Passo();
    }

    /// The recorded match of JogoTest up to `ate` seconds: the tutorial and a sweep of the first
    /// wave, so that at 10.5 s its items wait in the air to be dragged, their clocks running.
    void Reproduz(double ate) {
        auto gravado = platform::InputScript::Load(
            (std::filesystem::path(__FILE__).parent_path() / "partida_lago.roteiro").string());
        auto& input = runtime->Input();
        while (platform::Time::RealtimeSinceStartup() < ate) {
            for (const auto& e : gravado.TakeDue(platform::Time::RealtimeSinceStartup())) {
                const Vec2 p{e.x, e.y};
                if (e.kind == platform::ScriptEvent::Kind::Move)
                    input.MouseMoved(p);
                else
                    input.MouseButton(0, e.kind == platform::ScriptEvent::Kind::Down, p);
            }
            Passo();
        }
    }
};

// Pausing in the collecting phase, with the clocks running, and going on after 10 s must give
// exactly the match of a child who never paused, only later.
TEST_F(Pausa, DezSegundosDePausaNaoMudamNadaDaPartida) {
    constexpr double PAUSA_EM = 10.5;
    constexpr int DEPOIS = 150;  // frames after the pause point, within the item's clock
    Abre();
    Reproduz(PAUSA_EM);
    ASSERT_TRUE(gm->IsMecanicaColeta());
    ASSERT_FALSE(Itens().empty());
    Passo(DEPOIS);
    const Retrato semPausa = Agora();
    ASSERT_FALSE(semPausa.itens.empty());

    Reabre();
    Reproduz(PAUSA_EM);
    Volta();  // the frame of the press still runs whole; time stops after it
    const Retrato naPausa = Agora();
    EXPECT_TRUE(PainelAberto());
    EXPECT_EQ(platform::Time::TimeScale(), 0);
    Segundos(10);
    EXPECT_EQ(Agora(), naPausa) << "10 s later, in the pause";
    Volta();
    EXPECT_FALSE(PainelAberto());
    EXPECT_EQ(Agora(), naPausa) << "the frame that goes on still had no game time";
    Passo(DEPOIS - 1);
    EXPECT_EQ(Agora(), semPausa);
    EXPECT_EQ(Linhas("Partida pausada (faltam "), 1);
    EXPECT_EQ(Linhas("Partida retomada (faltam "), 1);
    if (HasFailure())
        for (auto& l : log.Lines()) std::fprintf(stderr, "  | %s\n", l.c_str());
}

TEST_F(Pausa, OBotaoPausaParaNaHoraEContinuarSoltaOTempoDepoisDoPulo) {
    Abre();
    Reproduz(8);
    const Vec2 p = Centro("BotaoPausa");
    runtime->Input().MouseButton(0, true, p);
    Passo();
    EXPECT_EQ(platform::Time::TimeScale(), 0) << "paused at the press, not after the bounce";
    EXPECT_TRUE(PainelAberto());
    runtime->Input().MouseButton(0, false, p);
    const Retrato naPausa = Agora();
    for (int i = 0; i < 500 && AbstractCliqueBounce::isBloqueado; ++i) Passo();
    EXPECT_FALSE(AbstractCliqueBounce::isBloqueado) << "the bounce settles with time stopped";

    TocaBotao("BotaoContinuar");
    EXPECT_FALSE(PainelAberto());
    EXPECT_EQ(platform::Time::TimeScale(), 1);
    EXPECT_EQ(Agora(), naPausa);
}

TEST_F(Pausa, PerderOFocoPausaGravaEVoltarNaoContinuaSozinho) {
    Abre();
    Reproduz(8);
    const int antes = contador->flushes;
    Engine().ApplicationPause(true);
    EXPECT_TRUE(PainelAberto());
    EXPECT_GT(contador->flushes, antes) << "what was earned must be on the disk";
    Passo();
    const Retrato naPausa = Agora();
    Engine().ApplicationPause(false);
    Segundos(5);
    EXPECT_TRUE(PainelAberto());
    EXPECT_EQ(Agora(), naPausa);
    EXPECT_EQ(Linhas("De volta ao jogo: a partida segue pausada (faltam "), 1);
    // A second interruption while paused changes nothing and says nothing new.
    Engine().ApplicationPause(true);
    EXPECT_EQ(Linhas("Partida pausada"), 1);
}

TEST_F(Pausa, OTutorialEOsResultadosTambemParam) {
    Abre();
    Passo();
    auto& tutorial = Engine().FindObjectOfType<Tutorial>()->Obj().GetOrThrow<Tutorial>();
    ASSERT_TRUE(tutorial.isBloqueada);
    Volta();
    Segundos(10);
    EXPECT_TRUE(tutorial.isBloqueada) << "the tutorial's wait is game time";
    Volta();
    Segundos(3.1);
    EXPECT_FALSE(tutorial.isBloqueada);

    gm->FinalizaJogo();
    Passo();
    auto* painel = gm->pontuacao.Get();
    ASSERT_TRUE(painel && painel->ActiveInHierarchy());
    TocaBotao("BotaoPausa");  // at the results the back key is the way to the map
    const int linhas = Linhas("Você ganhou ");
    Segundos(10);
    EXPECT_EQ(Linhas("Você ganhou "), linhas) << "the results count on game time";
    TocaBotao("BotaoContinuar");
    Segundos(5);
    EXPECT_EQ(Linhas("Você ganhou "), linhas + 1);
}

// Once the match has ended, the back key takes the results' way back to the map, as on every
// screen; in the match it pauses.
TEST_F(Pausa, NosResultadosATeclaVoltarApertaOBotaoDoMapa) {
    Abre();
    Reproduz(8);
    gm->FinalizaJogo();
    Passo();
    ASSERT_FALSE(AbstractCliqueBounce::isBloqueado);
    Volta();
    EXPECT_FALSE(PainelAberto());
    EXPECT_TRUE(AbstractCliqueBounce::isBloqueado) << "the map button was pressed";
    EXPECT_EQ(Linhas("Partida pausada"), 0);
}

// What the child chose for the sound is what the match comes back with.
TEST_F(Pausa, OSomVoltaComoACriancaEscolheu) {
    struct Caso {
        bool somAntes;
        int toquesNoSom;
        bool somDepois;
    };
    for (const Caso& c : {Caso{true, 0, true}, Caso{false, 0, false}, Caso{true, 1, false},
                          Caso{false, 1, true}, Caso{true, 2, true}}) {
        SCOPED_TRACE(::testing::Message()
                     << "sound " << c.somAntes << ", " << c.toquesNoSom << " taps on the switch");
        PauseAudios::PauseOrStartAll(!c.somAntes);
        Reabre();
        Reproduz(4);
        Volta();
        EXPECT_TRUE(PauseAudios::PauseAll()) << "all sound holds in the pause";
        auto& som = Engine().Find("BotaoSom")->GetOrThrow<SomDaPausa>();
        EXPECT_EQ(som.somLigado, c.somAntes) << "the switch shows the sound of the match";
        for (int i = 0; i < c.toquesNoSom; ++i) TocaBotao("BotaoSom");
        TocaBotao("BotaoContinuar");
        EXPECT_EQ(PauseAudios::PauseAll(), !c.somDepois);
    }
}

TEST_F(Pausa, SairPerguntaAntesENaoDesfazOQueAPartidaJaDeu) {
    Abre();
    Reproduz(8);
    Database::GanhaMoedas(20);  // a mission's prize, paid when it was completed
    Volta();
    TocaBotao("BotaoSair");
    ASSERT_TRUE(Dialogo().Obj().ActiveInHierarchy());
    EXPECT_TRUE(PainelAberto());

    TocaBotao("Botao_nao");
    EXPECT_FALSE(Dialogo().Obj().ActiveInHierarchy());
    EXPECT_TRUE(PainelAberto()) << "no: back to the pause, still paused";
    EXPECT_EQ(platform::Time::TimeScale(), 0);

    TocaBotao("BotaoSair");
    Volta();
    EXPECT_FALSE(Dialogo().Obj().ActiveInHierarchy()) << "the back key closes the question";
    EXPECT_TRUE(PainelAberto());

    TocaBotao("BotaoSair");
    const int antes = contador->flushes;
    TocaBotao("Botao_sim");
    Passo();
    EXPECT_EQ(platform::Time::TimeScale(), 1) << "the next screen runs";
    EXPECT_FALSE(PauseAudios::PauseAll());
    EXPECT_GT(contador->flushes, antes);
    EXPECT_EQ(Database::GetMoedas(), 20);
    EXPECT_EQ(Linhas("Saiu da partida (faltam "), 1);
}

TEST_F(Pausa, UmaPartidaFechadaEmPausaNaoDeixaOTempoParado) {
    Abre();
    Reproduz(4);
    Volta();
    ASSERT_EQ(platform::Time::TimeScale(), 0);
    Engine().LoadSceneNow("Jogo");
    EXPECT_EQ(platform::Time::TimeScale(), 1);
    EXPECT_FALSE(PauseAudios::PauseAll());
}

}  // namespace
}  // namespace cena_test
