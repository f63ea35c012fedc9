#include "toolkit/AbstractCliqueBounce.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/audio/SoundPlayer.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/device/Screen.h"
#include "platform/render/Canvas.h"
#include "platform/render/UiImage.h"
#include "platform/render/UiRect.h"
#include "toolkit/AreaDeToqueMinima.h"
#include "toolkit/CliqueFecha.h"
#include "toolkit/PauseAudios.h"
#include "toolkit/SomClique.h"

using platform::Engine;
using platform::SceneObject;
using platform::SoundClip;
using platform::SoundPlayer;
using platform::Vec3;

namespace {

constexpr double kDt = 1.0 / 60.0;

/// A button that notes when each of its operations ran, in frames since the press.
struct BotaoDeTeste : SomClique {
    int inits = 0, eventos = 0, finais = 0;
    bool soltaNoFim = true;
    void Init() override {
        ++inits;
        SomClique::Init();
    }
    void EventoClique() override {
        ++eventos;
        SomClique::EventoClique();
    }
    void ActionFinishClique() override {
        ++finais;
        if (soltaNoFim) isBloqueado = false;
    }
};

struct CliqueTest : ::testing::Test {
    Engine engine;
    std::vector<SoundPlayer*> players;
    void SetUp() override {
        AbstractCliqueBounce::isBloqueado = false;
        engine.RegisterScene("s", [](platform::Scene&) {});
        engine.LoadSceneNow("s");
        engine.Frame(kDt);  // a press handled from here on sees a frame time of 1/60 s
    }
    void TearDown() override {
        AbstractCliqueBounce::isBloqueado = false;
        PauseAudios::PauseOrStartAll(false);
    }
    void PoeSoundManager(int quantos) {
        SceneObject& gerente = engine.Create("SoundManager");
        gerente.SetTag("SoundManager");
        for (int i = 0; i < quantos; ++i) players.push_back(&gerente.Add<SoundPlayer>());
    }
    BotaoDeTeste& NovoBotao(const char* nome, Vec3 onde = {}) {
        SceneObject& o = engine.Create(nome);
        o.localPosition = onde;
        auto& b = o.Add<BotaoDeTeste>();
        b.boing = std::make_shared<SoundClip>("boing", std::vector<float>(800), 8000);
        engine.Frame(kDt);  // Init runs before the first frame
        return b;
    }
    /// The bounce step by step, the press step counted as the first.
    struct Percurso {
        int passoFinal = -1;      // the step that ran the final action
        std::vector<int> toques;  // steps that end standing on the line
        float pico = 0;
    };
    Percurso Acompanha(BotaoDeTeste& b, bool pelaInterface) {
        Percurso p;
        const float chao = b.Obj().localPosition.y;
        pelaInterface ? b.OnUiPress() : b.OnPointerDown();
        for (int passo = 1; passo < 400; ++passo) {
            if (b.finais > 0) {
                p.passoFinal = passo;
                break;
            }
            const float y = b.Obj().localPosition.y - chao;
            p.pico = std::max(p.pico, y);
            if (y == 0) p.toques.push_back(passo);
            engine.Frame(kDt);
        }
        return p;
    }
};

}  // namespace

TEST_F(CliqueTest, BotaoDeSpriteQuicaTresVezesSobeTrintaEQuatroCentesimosEAcabaNoPasso71) {
    PoeSoundManager(4);
    BotaoDeTeste& b = NovoBotao("botao", {2, -1, 0});
    const Percurso p = Acompanha(b, false);
    EXPECT_EQ(p.passoFinal, 71);
    ASSERT_EQ(p.toques.size(), 3u);
    EXPECT_NEAR(p.pico, 0.34f, 0.005f);
    EXPECT_EQ(b.Obj().localPosition, (Vec3{2, -1, 0}));  // exactly back, though it ended mid-air
    EXPECT_EQ(b.eventos, 1);
    EXPECT_EQ(b.inits, 1);
}

TEST_F(CliqueTest, BotaoDaInterfaceAndaPorQuadroEToqueNosMesmosPassos) {
    PoeSoundManager(4);
    engine.Create("canvas").Add<platform::Canvas>().Obj().SetTag("MainCanvas");
    BotaoDeTeste& sprite = NovoBotao("sprite");
    const Percurso deSprite = Acompanha(sprite, false);
    BotaoDeTeste& ui = NovoBotao("ui");
    const Percurso daInterface = Acompanha(ui, true);
    EXPECT_TRUE(ui.isCanvas);
    EXPECT_EQ(daInterface.passoFinal, deSprite.passoFinal);
    EXPECT_EQ(daInterface.toques, deSprite.toques);
    EXPECT_NEAR(daInterface.pico, deSprite.pico / kDt, 0.01f);
    EXPECT_NEAR(daInterface.pico, 20.4f, 0.3f);
}

// With game time stopped (the pause), the buttons of the pause panel must still settle and act,
// in the same steps as ever: otherwise the lock stays set and the paused game can never go on.
TEST_F(CliqueTest, ComOTempoParadoOPuloAcabaNosMesmosPassos) {
    PoeSoundManager(4);
    engine.Create("canvas").Add<platform::Canvas>().Obj().SetTag("MainCanvas");
    BotaoDeTeste& andando = NovoBotao("andando");
    const Percurso normal = Acompanha(andando, true);
    BotaoDeTeste& parado = NovoBotao("parado");
    platform::Time::SetTimeScale(0);
    const Percurso naPausa = Acompanha(parado, true);
    platform::Time::SetTimeScale(1);
    EXPECT_EQ(naPausa.passoFinal, normal.passoFinal);
    EXPECT_EQ(naPausa.toques, normal.toques);
    EXPECT_FALSE(AbstractCliqueBounce::isBloqueado);
}

TEST_F(CliqueTest, OutroToqueDuranteOPuloNaoFazNadaNemSom) {
    PoeSoundManager(4);
    BotaoDeTeste& a = NovoBotao("a");
    BotaoDeTeste& b = NovoBotao("b");
    a.OnPointerDown();
    engine.Frame(kDt);
    players[1]->Stop();
    a.OnPointerDown();
    b.OnUiPress();
    EXPECT_EQ(a.eventos, 1);
    EXPECT_EQ(b.eventos, 0);
    EXPECT_FALSE(players[1]->IsPlaying());
    EXPECT_EQ(b.Obj().localPosition, Vec3{});
    for (int i = 0; i < 100 && a.finais == 0; ++i) engine.Frame(kDt);
    EXPECT_EQ(a.finais, 1);
    b.OnUiPress();  // the lock is open again
    EXPECT_EQ(b.eventos, 1);
}

TEST_F(CliqueTest, SemAnimarAgeNoMesmoQuadroSemSairDoLugar) {
    PoeSoundManager(4);
    BotaoDeTeste& b = NovoBotao("b", {5, 5, 0});
    b.SetAnimaAcao(false);
    b.OnPointerDown();
    EXPECT_EQ(b.eventos, 1);
    EXPECT_EQ(b.finais, 1);
    EXPECT_EQ(b.Obj().localPosition, (Vec3{5, 5, 0}));
    EXPECT_FALSE(AbstractCliqueBounce::isBloqueado);
}

TEST_F(CliqueTest, OCliqueTocaNoSegundoTocadorEFicaMudoComOSomDesligado) {
    PoeSoundManager(4);
    BotaoDeTeste& b = NovoBotao("b");
    b.OnPointerDown();
    EXPECT_TRUE(players[1]->IsPlaying());
    EXPECT_EQ(players[1]->Clip(), b.boing);
    for (int i = 0; i < 100 && b.finais == 0; ++i) engine.Frame(kDt);
    players[1]->Stop();
    PauseAudios::PauseOrStartAll(true);
    b.OnPointerDown();
    EXPECT_FALSE(players[1]->IsPlaying());
    EXPECT_EQ(b.eventos, 2);
}

TEST_F(CliqueTest, SemSoundManagerOuComPoucosTocadoresAvisaUmaVezEFuncionaCalado) {
    for (int tocadores : {-1, 0, 1}) {
        SCOPED_TRACE(tocadores);
        if (tocadores >= 0) PoeSoundManager(tocadores);
        platform::Log::Capture log;
        BotaoDeTeste& b = NovoBotao("mudo");
        for (int clique = 0; clique < 2; ++clique) {
            b.OnPointerDown();
            for (int i = 0; i < 100 && b.finais == clique; ++i) engine.Frame(kDt);
        }
        EXPECT_EQ(b.finais, 2);
        EXPECT_EQ(std::count_if(log.Lines().begin(), log.Lines().end(),
                                [](const std::string& l) {
                                    return l.find("SoundManager") != std::string::npos;
                                }),
                  1);
        engine.Destroy(b.Obj());
        if (SceneObject* g = engine.Find("SoundManager")) engine.Destroy(*g);
        engine.Frame(kDt);
        players.clear();
    }
}

TEST_F(CliqueTest, FechaEscondeOPainelEAbreATrava) {
    PoeSoundManager(4);
    SceneObject& painel = engine.Create("painel");
    SceneObject& o = engine.Create("fechar", &painel);
    auto& fecha = o.Add<CliqueFecha>();
    fecha.clicado = &painel;
    engine.Frame(kDt);
    fecha.OnUiPress();
    EXPECT_TRUE(AbstractCliqueBounce::isBloqueado);
    for (int i = 0; i < 100 && painel.ActiveSelf(); ++i) engine.Frame(kDt);
    EXPECT_FALSE(painel.ActiveSelf());
    EXPECT_FALSE(AbstractCliqueBounce::isBloqueado);
}

TEST_F(CliqueTest, CliqueInterrompidoVoltaOBotaoEAbreATravaSemAcaoFinal) {
    PoeSoundManager(4);
    BotaoDeTeste& b = NovoBotao("b", {1, 1, 0});
    auto& imagem = b.Obj().Add<platform::UiImage>();
    const platform::Color cor = imagem.color;
    b.OnPointerDown();
    engine.Frame(kDt);
    EXPECT_NE(imagem.color, cor);  // the pressed look
    b.Obj().SetActive(false);
    EXPECT_FALSE(AbstractCliqueBounce::isBloqueado);
    EXPECT_EQ(b.Obj().localPosition, (Vec3{1, 1, 0}));
    EXPECT_EQ(imagem.color, cor);
    EXPECT_EQ(b.finais, 0);
}

TEST_F(CliqueTest, AreaDeToqueTemNoveMilimetrosNaTelaSemEncolherOBotao) {
    struct Caso {
        float dpi;
        platform::Vec2 tela;
        float desenhado, esperado;
    };
    // 9 mm at 96 dpi is 34 px; a 400 dpi phone of 2340x1080 (canvas scale 1.35) needs 105 units.
    const Caso casos[] = {
        {96, {1280, 800}, 100, 100},
        {96, {1280, 800}, 20, 34.02f},
        {400, {2340, 1080}, 64, 104.99f},
    };
    SceneObject& canvas = engine.Create("canvas");
    canvas.Add<platform::Canvas>();
    SceneObject& area = engine.Create("area", &canvas);
    auto& rect = area.Add<platform::UiRect>();
    auto& minima = area.Add<AreaDeToqueMinima>();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.dpi);
        platform::Screen::SetDpi(c.dpi);
        engine.SetScreenSize(c.tela);
        minima.tamanhoDesenhado = {c.desenhado, c.desenhado};
        engine.Frame(kDt);
        EXPECT_NEAR(rect.size.x, c.esperado, 0.01f);
        EXPECT_NEAR(rect.size.y, c.esperado, 0.01f);
    }
    platform::Screen::SetDpi(0);
}
