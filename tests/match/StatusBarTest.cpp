#include "match/StatusBar.h"

#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/render/UiImage.h"

using platform::Color;
using platform::Engine;
using platform::ImageType;
using platform::SceneObject;
using platform::UiImage;

namespace {

const Color kVerde{0, 1, 0, 1}, kAmarelo{1, 1, 0, 1}, kVermelho{1, 0, 0, 1};

struct StatusBarTest : ::testing::Test {
    Engine engine;
    void SetUp() override {
        engine.RegisterScene("s", [](platform::Scene&) {});
        engine.LoadSceneNow("s");
    }
    StatusBar& Barra(ImageType tipo, float fill) {
        SceneObject& o = engine.Create("status");
        auto& img = o.Add<UiImage>([&](UiImage& i) {
            i.type = tipo;
            i.fillAmount = fill;
        });
        return o.Add<StatusBar>([&](StatusBar& s) {
            s.image = &img;
            s.colors = {{100, kVerde}, {50, kAmarelo}, {20, kVermelho}};
        });
    }
};

}  // namespace

TEST_F(StatusBarTest, ImagemQueNaoEPreenchidaEUmErroNaCriacao) {
    platform::Log::Capture log;
    Barra(ImageType::Simple, 1);
    EXPECT_TRUE(
        log.Contains("A propriedade image.type necessita receber o valor "
                     "Image.Type.Filled, por favor altere as propriedade da Image."));
    log.Clear();
    engine.Create("vazia").Add<StatusBar>();
    EXPECT_TRUE(log.Contains("image do StatusBar está vazia"));
}

TEST_F(StatusBarTest, CorEADoMenorLimiteAindaAcimaDoPreenchimento) {
    StatusBar& s = Barra(ImageType::Filled, 1);
    EXPECT_EQ(s.image->color, kVerde);  // set at creation from the fill
    struct Caso {
        float percent;
        Color cor;
    };
    for (Caso c : {Caso{100, kVerde}, Caso{60, kVerde}, Caso{50, kAmarelo}, Caso{21, kAmarelo},
                   Caso{20, kVermelho}, Caso{0, kVermelho}}) {
        s.SetPercentage(c.percent);
        EXPECT_EQ(s.GetColor(), c.cor) << c.percent;
        EXPECT_EQ(s.image->color, c.cor) << c.percent;
        EXPECT_FLOAT_EQ(s.image->fillAmount, c.percent / 100) << c.percent;
        EXPECT_FLOAT_EQ(s.GetPercentage(), c.percent) << c.percent;
    }
}

TEST_F(StatusBarTest, PorcentagemForaDe0A100EIgnorada) {
    StatusBar& s = Barra(ImageType::Filled, 0.3f);
    for (float p : {-1.f, 100.5f}) {
        s.SetPercentage(p);
        EXPECT_FLOAT_EQ(s.fillAmountLocal, 0.3f) << p;
        EXPECT_FLOAT_EQ(s.image->fillAmount, 0.3f) << p;
    }
}

TEST_F(StatusBarTest, SemCoresMantemACorDaImagemENoEditorSegueOPreenchimento) {
    StatusBar& s = Barra(ImageType::Filled, 0.5f);
    s.colors.clear();
    s.image->color = kAmarelo;
    s.image->fillAmount = 0.1f;  // changed by hand in the editor
    s.EditorUpdate();
    EXPECT_FLOAT_EQ(s.fillAmountLocal, 0.1f);
    EXPECT_EQ(s.image->color, kAmarelo);
}
