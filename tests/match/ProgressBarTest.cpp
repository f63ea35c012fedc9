#include "match/ProgressBar.h"

#include <gtest/gtest.h>

#include "platform/audio/SoundPlayer.h"
#include "platform/audio/SynthSounds.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/render/UiImage.h"
#include "platform/render/UiRect.h"
#include "toolkit/PauseAudios.h"

using platform::Color;
using platform::Engine;
using platform::SceneObject;
using platform::UiImage;
using platform::UiRect;

namespace {

const Color kVerde{0, 1, 0, 1}, kAmarelo{1, 1, 0, 1}, kLaranja{1, 0.5f, 0, 1},
    kVermelho{1, 0, 0, 1};

struct Ouvinte : ProgressBarEvent {
    std::vector<std::string> eventos;
    void Event(std::string tamanho, std::string tipo, int valorMax, int valorAtual) override {
        eventos.push_back(tamanho + "|" + tipo + "|" + std::to_string(valorMax) + "|" +
                          std::to_string(valorAtual));
    }
};

struct ProgressBarTest : ::testing::Test {
    Engine engine;
    SceneObject* fundo = nullptr;
    SceneObject* brilho = nullptr;
    void SetUp() override {
        engine.RegisterScene("s", [](platform::Scene&) {});
        engine.LoadSceneNow("s");
    }
    void TearDown() override { PauseAudios::PauseOrStartAll(false); }
    ProgressBar& Barra(int tamanho, int tipo) {
        SceneObject& barra = engine.Create("barra");
        fundo = &engine.Create("Fundo", &barra);
        fundo->Add<UiRect>();
        fundo->Add<UiImage>();
        brilho = &engine.Create("brilho", fundo);
        brilho->Add<UiRect>();
        engine.Create("BordaEsq", &barra);
        engine.Create("BordaDir", &barra);
        return barra.Add<ProgressBar>([&](ProgressBar& b) {
            b.tamanho = tamanho;
            b.tipo = tipo;
            b.pontosEventos = {100, 50, 20, 0};
            b.coresEventos = {kVerde, kAmarelo, kLaranja, kVermelho};
        });
    }
    float Largura(SceneObject* o) const { return o->Get<UiRect>()->size.x; }
    Color Cor() const { return fundo->Get<UiImage>()->color; }
};

}  // namespace

TEST_F(ProgressBarTest, BarraDaPartidaEncolheParaAEsquerdaComOTempoQueResta) {
    ProgressBar& b = Barra(1, 2);
    b.SetTempoMax(60);
    EXPECT_FLOAT_EQ(Largura(fundo), 190);
    EXPECT_FLOAT_EQ(fundo->localPosition.x, 0);
    b.UpdateTempo(15);
    EXPECT_FLOAT_EQ(Largura(fundo), 47);           // int(25 / 100 * 190)
    EXPECT_FLOAT_EQ(Largura(brilho), 47);          // descendants follow the fill
    EXPECT_FLOAT_EQ(fundo->localPosition.x, -71);  // -((190 - 47) / 2), truncated
}

TEST_F(ProgressBarTest, BarraCurtaVaziaTemLarguraZeroEFicaNaPontaEsquerda) {
    ProgressBar& b = Barra(0, 2);
    b.SetTempoMax(60);
    b.UpdateTempo(0);
    EXPECT_FLOAT_EQ(Largura(fundo), 0);
    EXPECT_FLOAT_EQ(fundo->localPosition.x, -60);
}

TEST_F(ProgressBarTest, TempoAbaixoDeZeroOuAcimaDoMaximoNaoEstouraABarra) {
    ProgressBar& b = Barra(1, 2);
    b.SetTempoMax(60);
    b.UpdateTempo(-7);  // a wrong delivery near the end takes the time below zero
    EXPECT_FLOAT_EQ(Largura(fundo), 0);
    EXPECT_FLOAT_EQ(fundo->localPosition.x, -95);
    b.UpdateTempo(90);
    EXPECT_FLOAT_EQ(Largura(fundo), 190);
    b.tempoMaximo = 0;  // no length set: shown full
    b.UpdateTempo(5);
    EXPECT_FLOAT_EQ(Largura(fundo), 190);
}

TEST_F(ProgressBarTest, CorVemDaFaixaCujoLimiteCobreOValor) {
    ProgressBar& b = Barra(1, 2);
    struct Caso {
        float percent;
        Color cor;
    };
    for (Caso c : {Caso{100, kVerde}, Caso{60, kVerde}, Caso{50, kAmarelo}, Caso{21, kAmarelo},
                   Caso{20, kLaranja}, Caso{10, kLaranja}, Caso{0, kVermelho}}) {
        b.ShowProgress(100, c.percent);
        EXPECT_EQ(Cor(), c.cor) << c.percent;
    }
}

TEST_F(ProgressBarTest, MenosCoresQueLimitesEUmErroDeConfiguracaoClaro) {
    ProgressBar& b = Barra(1, 2);
    b.coresEventos.pop_back();
    try {
        b.ShowProgress(100, 60);
        FAIL() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("coresEventos"), std::string::npos) << e.what();
    }
    SceneObject& semFundo = engine.Create("sem");
    auto& vazia = semFundo.Add<ProgressBar>();
    EXPECT_THROW(vazia.ShowProgress(1, 1), std::runtime_error);
}

TEST_F(ProgressBarTest, ModoDependenteSoAndaQuandoODonoManda) {
    ProgressBar& b = Barra(1, 2);
    b.SetTempoMax(10);
    b.UpdateTempo(5);
    for (int i = 0; i < 20; ++i) engine.Frame(0.25);
    EXPECT_FLOAT_EQ(Largura(fundo), 95);
    EXPECT_FLOAT_EQ(b.auxSeg, 0);
}

TEST_F(ProgressBarTest, CronometroContaSegundosAvisaAos2ETerminaNoZero) {
    SceneObject& gerente = engine.Create("SoundManager");
    auto& musica = gerente.Add<platform::SoundPlayer>();
    auto& efeitos = gerente.Add<platform::SoundPlayer>();
    (void)musica;
    Ouvinte ouvinte;
    ProgressBar& b = Barra(0, 0);
    b.segundosMaximo = 4;
    b.segundos = 4;
    b.som = true;
    b.barEvent = &ouvinte;
    PauseAudios::PauseOrStartAll(true);  // the warning sounds anyway
    for (int i = 0; i < 8; ++i) engine.Frame(0.25);
    EXPECT_EQ(b.segundos, 2);
    EXPECT_FLOAT_EQ(Largura(fundo), 60);
    ASSERT_TRUE(efeitos.Clip());
    EXPECT_EQ(efeitos.Clip()->Name(), platform::sounds::kTimeRunningOut);
    EXPECT_TRUE(efeitos.IsPlaying());
    for (int i = 0; i < 20; ++i) engine.Frame(0.25);
    EXPECT_EQ(b.segundos, 0);
    EXPECT_FALSE(b.run);
    EXPECT_EQ(ouvinte.eventos, std::vector<std::string>{"Barra Curta|Cronômetro|4|0"});
}

TEST_F(ProgressBarTest, ProgressoAvisaNoZeroENaMeta) {
    Ouvinte ouvinte;
    ProgressBar& b = Barra(1, 1);
    b.barEvent = &ouvinte;
    b.pontosMaximo = 10;
    for (int p : {0, 4, 10}) {
        b.pontos = p;
        b.ShowProgress();
    }
    EXPECT_EQ(ouvinte.eventos, (std::vector<std::string>{"Barra Longa|Progresso|10|0",
                                                         "Barra Longa|Progresso|10|10"}));
    EXPECT_FLOAT_EQ(Largura(fundo), 190);
}

TEST_F(ProgressBarTest, EdicaoPoeAsPontasEDesenhaSemDescontarSegundos) {
    ProgressBar& b = Barra(1, 0);
    b.segundosMaximo = 90;
    b.segundos = 45;
    b.auxSeg = 0.7f;
    b.OnValidate();
    EXPECT_EQ(b.segundos, 45);
    EXPECT_FLOAT_EQ(b.auxSeg, 0);
    EXPECT_FLOAT_EQ(Largura(fundo), 95);
    EXPECT_FLOAT_EQ(b.Obj().Find("BordaEsq")->localPosition.x, -50);
    EXPECT_FLOAT_EQ(b.Obj().Find("BordaDir")->localPosition.x, 50);
    b.tamanho = 0;
    b.OnValidate();
    EXPECT_FLOAT_EQ(b.Obj().Find("BordaEsq")->localPosition.x, -15);
    EXPECT_EQ(b.GetWidth(), 120);
}
