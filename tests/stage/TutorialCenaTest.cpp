// The tutorial as the match scene builds it: real taps through the input, the catalogue of the
// art list, and the hand-off to the driver.
#include <gtest/gtest.h>

#include "match/GameManager.h"
#include "match/Lixo.h"
#include "match/LixoResources.h"
#include "menu/GameSetup.h"
#include "platform/app/Runtime.h"
#include "platform/physics/BoxShape.h"
#include "platform/render/SpriteDisplay.h"
#include "platform/render/WorldText.h"
#include "scenes/jogo/JogoCamera.h"
#include "scenes/jogo/JogoTutorial.h"
#include "stage/PersonagemLixeira.h"
#include "stage/Tutorial.h"

namespace {

struct TelasDoTutorial : ::testing::Test {
    platform::Runtime runtime{{.headless = true, .display = false, .sound = false}};
    platform::Engine& engine = runtime.GetEngine();
    double agora = 0;

    void SetUp() override {
        Lixo::ReiniciaEstadoCompartilhado();
        GameSetup::SelecionaLugar(3);  // left VIDRO, right PAPEL
        engine.RegisterScene("Tutorial", [](platform::Scene& scene) {
            BuildCameraDoJogo(scene);
            auto& gm = scene.Create("GameManager");
            // The driver's own full-screen touch box lies behind the tutorial's.
            gm.Add<platform::BoxShape>([](auto& b) {
                b.isTrigger = true;
                b.size = {40, 40};
            });
            gm.Add<GameManager>([](GameManager& g) { g.tempoDeJogo = 60; });
            AddLixoResources(gm);
            BuildTutorial(scene, gm, {0, 0}, {16, 10});
        });
        engine.LoadSceneNow("Tutorial");
    }

    void Ate(double segundos) {
        while (agora < segundos - 1e-9) {
            runtime.Frame(0.02);
            agora += 0.02;
        }
    }
    void Toca() {
        runtime.Input().MouseButton(0, true, {640, 400});
        Ate(agora + 0.02);
        runtime.Input().MouseButton(0, false, {640, 400});
        Ate(agora + 0.02);
    }
    platform::SceneObject& Objeto(std::string_view caminho) {
        return engine.Find("Tutorial")->FindOrThrow(caminho);
    }
    GameManager& Driver() { return *engine.FindObjectOfType<GameManager>(); }
};

TEST_F(TelasDoTutorial, ToquesNaTelaPassamAsDuasTelasEComecamAPartida) {
    Ate(1);
    Toca();  // still locked
    EXPECT_TRUE(Objeto("TelaLixo").ActiveSelf());
    Ate(3.2);
    EXPECT_TRUE(Objeto("Dica").ActiveSelf());
    Toca();
    EXPECT_FALSE(Objeto("TelaLixo").ActiveSelf());
    EXPECT_TRUE(Objeto("TelaOrganico").ActiveSelf());
    EXPECT_FALSE(Objeto("Dica").ActiveSelf());
    Ate(agora + 3.1);
    EXPECT_FALSE(Driver().startGame);
    Toca();
    EXPECT_EQ(engine.Find("Tutorial"), nullptr);  // inactive for the rest of the match
    const double fim = agora;
    while (!Driver().startGame && agora < fim + 2) Ate(agora + 0.02);
    EXPECT_NEAR(agora - fim, 1.0, 0.05);  // the match starts one second after the end
}

TEST_F(TelasDoTutorial, CartoesMostramOsLixosACorEOPictogramaDeCadaCesto) {
    Ate(0.1);
    const auto& recursos = Driver().Obj().GetOrThrow<LixoResources>();
    for (int i = 0; i < 5; ++i) {
        const std::string amostra = "/Amostra" + std::to_string(i);
        EXPECT_EQ(
            Objeto("TelaLixo/CartaoDir" + amostra).GetOrThrow<platform::SpriteDisplay>().sprite,
            recursos.GetSprite(LixoTipo::PAPEL, i));
        EXPECT_EQ(
            Objeto("TelaLixo/CartaoEsq" + amostra).GetOrThrow<platform::SpriteDisplay>().sprite,
            recursos.GetSprite(LixoTipo::VIDRO, i));
    }
    EXPECT_EQ(Objeto("TelaLixo/CartaoDir/Nome").GetOrThrow<platform::WorldText>().text, "PAPEL");
    EXPECT_EQ(Objeto("TelaLixo/CartaoEsq/Nome").GetOrThrow<platform::WorldText>().text, "VIDRO");
    EXPECT_EQ(Objeto("TelaLixo/CartaoDir/Faixa").GetOrThrow<platform::SpriteDisplay>().color,
              PersonagemLixeira::colors().at(LixoTipo::PAPEL));
    EXPECT_EQ(Objeto("TelaLixo/CartaoEsq/Cesto/Frente").GetOrThrow<platform::SpriteDisplay>().color,
              PersonagemLixeira::colors().at(LixoTipo::VIDRO));
    EXPECT_EQ(Objeto("TelaLixo/CartaoEsq/Cesto/Picto")
                  .GetOrThrow<platform::SpriteDisplay>()
                  .sprite.Name(),
              "picto_vidro");
    EXPECT_EQ(Objeto("TelaOrganico/Organico").GetOrThrow<platform::SpriteDisplay>().sprite,
              recursos.GetSpriteOrganico());
}

}  // namespace
