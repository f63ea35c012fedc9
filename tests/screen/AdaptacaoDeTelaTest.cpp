// The screen adaptation components on a headless engine whose screen size the tests choose.
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/device/QualitySettings.h"
#include "platform/device/Screen.h"
#include "platform/device/SystemInfo.h"
#include "platform/render/Camera.h"
#include "screen/AjustarEscala.h"
#include "screen/CameraSize.h"
#include "screen/ConfigOrientation.h"
#include "screen/Gravity.h"
#include "screen/QualitySettingsDev.h"
#include "screen/ScaleComponent.h"

using namespace platform;

namespace {

struct Tela : ::testing::Test {
    Engine engine;
    Camera* camera = nullptr;

    void SetUp() override {
        engine.RegisterScene("s", [](Scene&) {});
        engine.LoadSceneNow("s");
        Em(1280, 800);
        auto& cam = engine.Create("Main Camera");
        cam.SetTag("MainCamera");
        camera = &cam.Add<Camera>();
    }
    void Em(float w, float h) { engine.SetScreenSize({w, h}); }
    void Quadro() { engine.Frame(0.02); }
};

void ExpectPerto(Vec3 a, Vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

}  // namespace

TEST_F(Tela, GravityNoCantoDeCimaADireitaDeUmaVistaDeitada) {
    // Half-height 5 and half-width 8.89: 1600 x 900 pixels.
    Em(1600, 900);
    camera->orthographicSize = 5;
    auto& o = engine.Create("placar");
    o.localPosition.z = 3;
    auto& g = o.Add<Gravity>([](Gravity& c) {
        c.landX = Gravity::X::RIGHT;
        c.landY = Gravity::Y::TOP;
        c.portX = Gravity::X::LEFT;
    });
    Quadro();
    ExpectPerto(o.localPosition, {5 * 1600.f / 900 - 1, 4, 3});
    EXPECT_NEAR(o.localPosition.x, 7.89f, 0.01f);
    EXPECT_TRUE(g.landscape);
    EXPECT_FALSE(g.portrait);
}

TEST_F(Tela, GravityNumaVistaQuadradaUsaOsValoresDeRetrato) {
    Em(800, 800);
    auto& o = engine.Create("x");
    auto& g = o.Add<Gravity>([](Gravity& c) {
        c.landX = Gravity::X::RIGHT;
        c.portX = Gravity::X::LEFT;
        c.portY = Gravity::Y::BOTTOM;
        c.portMarginLeft = 0.5f;  // moves it right by twice the margin
        c.portMarginTop = 0.25f;  // and down by twice that one
    });
    Quadro();
    EXPECT_TRUE(g.portrait);
    EXPECT_FALSE(g.landscape);
    ExpectPerto(o.localPosition, {-(5 - 1) + 1, -(5 - 1) - 0.5f, 0});
}

TEST_F(Tela, GravityReancoraQuandoAVistaMudaESoEntao) {
    auto& o = engine.Create("x");
    o.Add<Gravity>([](Gravity& c) { c.landX = Gravity::X::RIGHT; });
    Quadro();
    EXPECT_NEAR(o.localPosition.x, 8 - 1, 1e-4f);
    o.localPosition.x = 100;  // moved by someone else: kept while the view stays the same
    Quadro();
    EXPECT_EQ(o.localPosition.x, 100);
    Em(2340, 1080);  // the window grew wider
    Quadro();
    EXPECT_NEAR(o.localPosition.x, 5 * 2340.f / 1080 - 1, 1e-4f);
    camera->orthographicSize = 4;  // the camera zoomed in
    Quadro();
    EXPECT_NEAR(o.localPosition.x, 4 * 2340.f / 1080 - 1, 1e-4f);
}

TEST_F(Tela, ScaleComponentSegueOFormatoDaTela) {
    struct Caso {
        float w, h;
        bool ignoraMaior;
        float fator;
    };
    const Caso casos[] = {
        {1920, 1080, false, 1.6f / 1.78f},  // 16:9, wider than the reference: smaller
        {1920, 1080, true, 1},              // ... unless wider screens are left alone
        {1024, 768, false, 1.6f / 1.33f},   // 4:3, narrower: larger in both cases
        {1024, 768, true, 1.6f / 1.33f},
        {1280, 800, true, 1},  // the reference itself counts as "at least as wide"
    };
    for (const Caso& c : casos) {
        Em(c.w, c.h);
        auto& o = engine.Create("x");
        o.localScale = {2, 3, 4};
        auto& s =
            o.Add<ScaleComponent>([&](ScaleComponent& e) { e.ignoreRatioMaior = c.ignoraMaior; });
        ExpectPerto(o.localScale, {2 * c.fator, 3 * c.fator, 4});
        EXPECT_EQ(s.IgnoreThisRario(), c.ignoraMaior && c.fator == 1) << c.w << "x" << c.h;
    }
}

TEST_F(Tela, ScaleComponentRefazAEscalaDaOriginalQuandoAJanelaMuda) {
    Em(1920, 1080);
    auto& o = engine.Create("x");
    o.Add<ScaleComponent>();
    EXPECT_NEAR(o.localScale.x, 1.6f / 1.78f, 1e-5f);
    Em(1024, 768);
    Quadro();
    EXPECT_NEAR(o.localScale.x, 1.6f / 1.33f, 1e-5f) << "from the first scale, not compounded";
}

TEST_F(Tela, ScaleComponentArredondaARazaoEmDuasCasas) {
    EXPECT_FLOAT_EQ(ScaleComponent::Format(1920.0 / 1080), 1.78f);
    EXPECT_FLOAT_EQ(ScaleComponent::Format(1024.0 / 768), 1.33f);
    EXPECT_FLOAT_EQ(ScaleComponent::Format(2340.0 / 1080), 2.17f);
}

TEST_F(Tela, CameraSizeMantemALarguraVisivel) {
    Em(1920, 1080);
    auto& o = engine.Create("cam2");
    auto& cam = o.Add<Camera>();
    o.Add<CameraSize>();
    EXPECT_NEAR(cam.orthographicSize, 2.7f, 1e-5f);
    EXPECT_NEAR(cam.HalfWidth(), 4.8f, 1e-5f);
    Em(1024, 768);
    Quadro();
    EXPECT_NEAR(cam.HalfWidth(), 4.8f, 1e-5f) << "a resized window keeps the width";
    EXPECT_NEAR(cam.orthographicSize, 3.6f, 1e-5f);
}

TEST_F(Tela, AjustarPosicaoSoNaFaixaEPulandoObjetosQueFaltam) {
    auto& a = engine.Create("a");
    auto& b = engine.Create("b");
    auto& c = engine.Create("c");
    a.localPosition = b.localPosition = c.localPosition = {9, 9, 9};
    const std::vector<Ref<SceneObject>> lista{&a, nullptr, &c};
    auto monta = [&](AjustarPosicao& p) {
        p.aspectRatioMin = 1.3f;
        p.aspectRatioMax = 1.34f;
        p.quantidadeItensParaEscalar = 5;  // more than the lists hold: stops at the shorter
        p.objetos = lista;
        p.novasPosicoes = {{1, 1, 1}, {2, 2, 2}, {3, 3, 3}};
    };
    engine.Destroy(c);
    Quadro();       // c is gone now
    Em(1280, 800);  // 1.6: outside the range
    engine.Create("fora").Add<AjustarPosicao>(monta);
    EXPECT_EQ(a.localPosition, (Vec3{9, 9, 9}));
    Em(1024, 768);  // 1.33: inside
    engine.Create("dentro").Add<AjustarPosicao>(monta);
    EXPECT_EQ(a.localPosition, (Vec3{1, 1, 1}));
    EXPECT_EQ(b.localPosition, (Vec3{9, 9, 9}));
}

TEST_F(Tela, AjustarEscalaVoltaAoQueEraQuandoAJanelaSaiDaFaixa) {
    auto& a = engine.Create("a");
    Em(1024, 768);
    engine.Create("ajuste").Add<AjustarEscala>([&](AjustarEscala& e) {
        e.aspectRatioMin = 1.2f;
        e.aspectRatioMax = 1.4f;
        e.quantidadeItensParaEscalar = 1;
        e.objetos = {&a};
        e.novosScales = {{0.5f, 0.5f, 1}};
    });
    EXPECT_EQ(a.localScale, (Vec3{0.5f, 0.5f, 1}));
    Em(2340, 1080);
    Quadro();
    EXPECT_EQ(a.localScale, (Vec3{1, 1, 1}));
}

TEST(QualitySettingsDev, EscolheONivelPelasPecasDoAparelho) {
    EXPECT_EQ(QualitySettingsDev::NivelPara(1024, 8, 3000, 6), 5);
    EXPECT_EQ(QualitySettingsDev::NivelPara(256, 2, 1200, 6), 2);  // trunc(1.5 / 3 × 5)
    EXPECT_EQ(QualitySettingsDev::NivelPara(0, 0, 0, 6), 0);       // nothing known: the lowest
    EXPECT_FLOAT_EQ(QualitySettingsDev::getMediaConfigDevice(4, 2), 0.5f);
    EXPECT_FLOAT_EQ(QualitySettingsDev::getMediaConfigDevice(4, 9), 1);
}

TEST_F(Tela, QualitySettingsDevMudaONivelDoMotorQuandoComeca) {
    const HardwareFigures fraco{2, 1200, 256, 1024};
    SystemInfo::SetForTests(&fraco);
    engine.Create("q").Add<QualitySettingsDev>();
    Quadro();
    EXPECT_EQ(QualitySettings::Level(), 2);
    SystemInfo::SetForTests(nullptr);
    QualitySettings::Reset();
}

TEST_F(Tela, ConfigOrientationPrendeATelaDeitada) {
    engine.Create("o").Add<ConfigOrientation>();
    EXPECT_EQ(Screen::Orientation(), ScreenOrientation::LandscapeRight);
    EXPECT_FALSE(Screen::AutoRotation().portrait);
    EXPECT_FALSE(Screen::AutoRotation().portraitUpsideDown);
    Screen::SetOrientation(ScreenOrientation::AutoRotation);
    Screen::SetAutoRotation({});
}
