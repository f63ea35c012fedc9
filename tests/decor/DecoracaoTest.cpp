// The decorative components on an engine with input but no screen (1280x800, a main camera of
// half-height 5 at the origin: the view spans x in [-8, 8]).
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "decor/ColorRandom.h"
#include "decor/DestroyRenderer.h"
#include "decor/FabricaObjetos.h"
#include "decor/FlipObjeto.h"
#include "decor/FundoInfinito.h"
#include "decor/ScrollRect.h"
#include "decor/SortingLayer.h"
#include "decor/SpeedRandom.h"
#include "decor/SpriteRandom.h"
#include "platform/anim/Animator.h"
#include "platform/app/Runtime.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/render/Camera.h"
#include "platform/render/Canvas.h"
#include "platform/render/SpriteDisplay.h"
#include "platform/render/UiImage.h"
#include "platform/render/UiRect.h"

using namespace platform;

namespace {

RuntimeOptions SemTela() {
    RuntimeOptions o;
    o.display = false;
    o.sound = false;
    return o;
}

struct Decoracao : ::testing::Test {
    Runtime rt{SemTela()};
    Engine& engine = rt.GetEngine();
    Camera* camera = nullptr;

    void SetUp() override {
        Random::SeedAll(11);
        engine.RegisterScene("s", [](Scene&) {});
        engine.LoadSceneNow("s");
        auto& cam = engine.Create("Main Camera");
        cam.SetTag("MainCamera");
        camera = &cam.Add<Camera>();
    }
    void Quadro(int n = 1) {
        for (int i = 0; i < n; ++i) rt.Frame(0.02);
    }
    /// A square sprite of side `lado` drawn at (x, 0).
    SceneObject& Peca(const std::string& nome, float x, float lado = 2,
                      SceneObject* pai = nullptr) {
        auto& o = engine.Create(nome, pai);
        o.SetPosition({x, 0, 0});
        o.Add<SpriteDisplay>([&](SpriteDisplay& s) {
            s.sprite.file = "svg/peca.svg";
            s.sprite.worldSize = {lado, lado};
        });
        return o;
    }
};

}  // namespace

TEST_F(Decoracao, ColorRandomPintaSoOPrimeiroTipoLigadoEBrancoSemLista) {
    auto& o = engine.Create("folha");
    auto& sprite = o.Add<SpriteDisplay>();
    auto& imagem = o.Add<UiImage>();
    imagem.color = Color::Rgb(1, 2, 3);
    o.Add<ColorRandom>([](ColorRandom& c) {
        c.randomSprite = true;  // randomImage is on by default too: sprites win
        c.listCores = {Color::Rgb(200, 40, 10)};
        c.changeAlpha = true;
        c.alphaValue = 300;  // outside 1..255: opaque
    });
    EXPECT_EQ(sprite.color, Color::Rgb(200, 40, 10));
    EXPECT_EQ(imagem.color, Color::Rgb(1, 2, 3));

    auto& branco = engine.Create("branco");
    auto& img = branco.Add<UiImage>();
    img.color = Color::Rgb(9, 9, 9);
    branco.Add<ColorRandom>();
    EXPECT_EQ(img.color, Color::White());
}

TEST_F(Decoracao, ColorRandomComParentControlDaUmaCorACadaFilhoEAlfaEmOitoBits) {
    auto& galho = engine.Create("galho");
    std::vector<SpriteDisplay*> folhas;
    for (int i = 0; i < 40; ++i) folhas.push_back(&engine.Create("f", &galho).Add<SpriteDisplay>());
    const std::vector<Color> cores{Color::Rgb(255, 0, 0), Color::Rgb(0, 255, 0),
                                   Color::Rgb(0, 0, 255)};
    galho.Add<ColorRandom>([&](ColorRandom& c) {
        c.randomSprite = true;
        c.parentControl = true;
        c.listCores = cores;
        c.changeAlpha = true;
        c.alphaValue = 128;
    });
    std::set<float> vermelhos;
    for (auto* f : folhas) {
        EXPECT_FLOAT_EQ(f->color.a, 128 / 255.f);
        vermelhos.insert(f->color.r + 2 * f->color.g + 4 * f->color.b);
    }
    EXPECT_EQ(vermelhos.size(), 3u) << "each leaf drew its own colour";
}

TEST_F(Decoracao, SpeedRandomNuncaDaUmaVelocidadeDentroDaFaixaIgnorada) {
    SpeedRandom s;
    s.min = -1;
    s.max = 1;
    s.rangeIgnore = 0.5f;
    bool negativa = false, positiva = false;
    for (int i = 0; i < 2000; ++i) {
        const float v = s.Sorteia();
        ASSERT_TRUE(v <= -0.5f || v >= 0.5f) << v;
        ASSERT_GE(v, -1);
        ASSERT_LE(v, 1);
        negativa |= v < 0;
        positiva |= v > 0;
    }
    EXPECT_TRUE(negativa && positiva);
    s.min = 3;  // above max: counts as max, the only speed
    EXPECT_FLOAT_EQ(s.Sorteia(), 1);
}

TEST_F(Decoracao, SpeedRandomQueNaoAdmiteVelocidadeDeixaOAnimadorEAvisa) {
    Log::Capture log;
    auto& o = engine.Create("passaro");
    auto& anim = o.Add<Animator>();
    o.Add<SpeedRandom>([](SpeedRandom& s) {
        s.min = 0;
        s.max = 0.4f;
        s.rangeIgnore = 0.5f;
    });
    Quadro();
    EXPECT_FLOAT_EQ(anim.Speed(), 1);
    EXPECT_TRUE(log.Contains("nenhuma velocidade"));

    auto& outro = engine.Create("outro");
    auto& a2 = outro.Add<Animator>();
    outro.Add<SpeedRandom>([](SpeedRandom& s) {
        s.min = 0.6f;
        s.max = 0.9f;
    });
    Quadro();
    EXPECT_GE(a2.Speed(), 0.6f);
    EXPECT_LE(a2.Speed(), 0.9f);
}

TEST_F(Decoracao, FlipObjetoRotateSemSorteFicaSoComOUltimoEixo) {
    auto& o = engine.Create("nuvem");
    o.localEuler = {10, 20, 30};
    o.Add<FlipObjetoRotate>([](FlipObjetoRotate& f) {
        f.flipX = f.flipY = true;
        f.isRandom = false;
    });
    EXPECT_EQ(o.localEuler, (Vec3{10, -20, 30}));
}

TEST_F(Decoracao, FlipObjetoScaleSemSorteEspelhaOsDoisEixos) {
    auto& o = engine.Create("passaro");
    o.localScale = {2, 3, 1};
    o.Add<FlipObjetoScale>([](FlipObjetoScale& f) {
        f.flipX = f.flipY = true;
        f.isRandom = false;
    });
    Quadro();
    EXPECT_EQ(o.localScale, (Vec3{-2, -3, 1}));
}

TEST_F(Decoracao, FlipSpriteTiraAMoedaParaCadaDesenho) {
    auto& bando = engine.Create("bando");
    std::vector<SpriteDisplay*> passaros;
    for (int i = 0; i < 40; ++i)
        passaros.push_back(&engine.Create("p", &bando).Add<SpriteDisplay>());
    bando.Add<FlipSprite>([](FlipSprite& f) {
        f.changeFlipX = true;
        f.parentControl = true;
        f.shuffleSprites = true;
        f.lSprite = {Sprite("svg/a.svg"), Sprite("svg/b.svg")};
    });
    const auto espelhados =
        std::count_if(passaros.begin(), passaros.end(), [](SpriteDisplay* p) { return p->flipX; });
    EXPECT_GT(espelhados, 5);
    EXPECT_LT(espelhados, 35);
    for (auto* p : passaros) {
        EXPECT_FALSE(p->flipY) << "only the mirroring asked for";
        EXPECT_TRUE(p->sprite.file == "svg/a.svg" || p->sprite.file == "svg/b.svg");
    }
}

TEST_F(Decoracao, SpriteRandomMostraUmDosSprites) {
    auto& o = engine.Create("flor");
    auto& d = o.Add<SpriteDisplay>();
    o.Add<SpriteRandom>([](SpriteRandom& s) {
        s.sprites = {Sprite("svg/a.svg"), Sprite("svg/b.svg"), Sprite("svg/c.svg")};
    });
    Quadro();
    EXPECT_TRUE(d.sprite.file == "svg/a.svg" || d.sprite.file == "svg/b.svg" ||
                d.sprite.file == "svg/c.svg");
}

TEST_F(Decoracao, FundoInfinitoEmLinhaContinuaPoeAPecaColadaNaUltima) {
    auto& fundo = engine.Create("fundo");
    // Three pieces of width 10 edge to edge, from x = -5; the camera moves right.
    Peca("a", -5, 10, &fundo);
    Peca("b", 5, 10, &fundo);
    Peca("c", 15, 10, &fundo);
    auto& f = fundo.Add<FundoInfinito>([](FundoInfinito& c) { c.linhaContinua = true; });
    Quadro();
    ASSERT_FALSE(f.isEmpty);
    ASSERT_EQ(f.fundos.size(), 3u);
    camera->Obj().localPosition.x = 7.5f;  // view [-0.5, 15.5]: "a" (x in [-10, 0]) is in it
    Quadro();
    EXPECT_EQ(f.fundos.front()->Name(), "a");
    camera->Obj().localPosition.x = 8.5f;  // view [0.5, 16.5]: "a" is out of it
    Quadro();
    EXPECT_EQ(f.fundos.back()->Name(), "a");
    EXPECT_FLOAT_EQ(f.fundos.back()->Position().x, 25) << "edge to edge after the last piece";
    EXPECT_EQ(f.fundos.front()->Name(), "b");
    f.Move({1, 0, 0});
    EXPECT_FLOAT_EQ(engine.Find("b")->Position().x, 4);
}

TEST_F(Decoracao, FabricaObjetosCriaNaPrimeiraDistanciaEEsperaVagaSemPerderODistancia) {
    auto& f = engine.Create("fabrica").Add<FabricaObjetos>([](FabricaObjetos& c) {
        c.maxItensVivosAoMesmoTempo = 1;
        c.valorMinimoCriarGO = 3;
        c.valorMaximoCriarGO = 3;
        c.posicoesYCriarObjeto = {2};
        c.posicoesZCriarObjeto = {1};
        c.modelosGOs = {{"passaro", [](SceneObject&) {}}};
    });
    SceneObject* primeiro = f.AddValorX(0.1f, 7);
    ASSERT_NE(primeiro, nullptr) << "the first distance makes one at once";
    EXPECT_EQ(primeiro->Position(), (Vec3{7, 2, 1}));
    EXPECT_EQ(primeiro->Parent(), &f.Obj());
    EXPECT_EQ(f.AddValorX(5, 7), nullptr) << "one alive already";
    engine.Destroy(*primeiro);
    Quadro();
    EXPECT_NE(f.AddValorX(0, 7), nullptr) << "the distance stayed: a free place is enough";
    f.Fabrica(false);
    EXPECT_EQ(f.AddValorX(100, 7), nullptr);
}

TEST_F(Decoracao, DestroyRendererEsperaOObjetoEntrarESairDaVista) {
    auto& passaro = Peca("passaro", -12, 1);  // starts left of the view [-8, 8]
    passaro.Add<DestroyRenderer>();
    Quadro(3);
    EXPECT_FALSE(passaro.IsDestroyed()) << "never seen yet";
    passaro.SetPosition({0, 0, 0});
    Quadro();
    EXPECT_FALSE(passaro.IsDestroyed());
    Ref<SceneObject> ref(&passaro);
    passaro.SetPosition({12, 0, 0});
    Quadro(2);
    EXPECT_FALSE(ref) << "seen, then gone out of view";
}

TEST_F(Decoracao, SortingLayerPoeTodosOsDesenhosNaCamada) {
    auto& nuvens = engine.Create("nuvens");
    auto& a = Peca("a", 0, 1, &nuvens);
    auto& b = Peca("b", 0, 1, &a);
    nuvens.Add<SortingLayer>([](SortingLayer& s) { s.layerName = "Fundo"; });
    Quadro();
    EXPECT_EQ(a.Get<SpriteDisplay>()->sortingLayerName, "Fundo");
    EXPECT_EQ(b.Get<SpriteDisplay>()->sortingLayerName, "Fundo");
}

TEST_F(Decoracao, ScrollRectArrastadoAlemDoLimiteFicaNoLimite) {
    auto& canvas = engine.Create("canvas");
    canvas.Add<Canvas>();
    auto& area = engine.Create("area", &canvas);
    area.Add<UiRect>().Stretch();
    area.Add<UiImage>().color = {1, 1, 1, 0};
    auto& faixa = engine.Create("faixa", &area);
    faixa.SetTag("caixa_interna");
    for (int i = 0; i < 4; ++i) {
        auto& item = engine.Create("item", &faixa);
        item.localPosition.x = 300.f * i;
        item.Add<UiRect>().size = {200, 200};
    }
    auto& s = area.Add<ScrollRect>([](ScrollRect& c) {
        c.limitLeft = 0;
        c.limitRight = -900;
    });
    Quadro();
    // A drag to the right from the start: beyond limitLeft.
    rt.Input().MouseButton(0, true, {400, 400});
    Quadro();
    ASSERT_TRUE(s.down);
    for (int x = 450; x <= 800; x += 50) {
        rt.Input().MouseMoved({float(x), 400});
        Quadro();
        EXPECT_FLOAT_EQ(faixa.localPosition.x, 0);
    }
    rt.Input().MouseButton(0, false, {800, 400});
    Quadro(60);
    EXPECT_FLOAT_EQ(faixa.localPosition.x, 0) << "held at the limit while gliding too";

    // A fling to the left settles on an item, within the strip's range.
    rt.Input().MouseButton(0, true, {800, 400});
    Quadro();
    rt.Input().MouseMoved({700, 400});
    Quadro();
    rt.Input().MouseMoved({560, 400});
    Quadro();
    rt.Input().MouseButton(0, false, {560, 400});
    Quadro(400);
    const float x = faixa.localPosition.x;
    EXPECT_LE(x, 0);
    EXPECT_GE(x, -900);
    EXPECT_NEAR(std::fmod(-x + 150, 300.f), 150, 15) << "settled on an item: " << x;
}
