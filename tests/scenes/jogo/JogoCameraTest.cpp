#include "scenes/jogo/JogoCamera.h"

#include <gtest/gtest.h>

#include "match/CameraManager.h"
#include "platform/anim/AnimationSystem.h"
#include "platform/core/Engine.h"
#include "platform/render/Camera.h"

using platform::Engine;
using platform::SceneObject;
using platform::Vec2;

namespace {

constexpr double kDt = 0.05;

struct JogoCameraTest : ::testing::Test {
    Engine engine;
    platform::AnimationSystem animacao{engine};
    SceneObject* camera = nullptr;
    const VistasDaCamera vistas{{0, 3}, {0, 0}, {0, -3}, 5, 0.5f};
    void SetUp() override {
        engine.RegisterScene("Jogo", [this](platform::Scene& cena) {
            camera = &BuildCameraDoJogo(cena, vistas).Obj();
        });
        engine.LoadSceneNow("Jogo");
        engine.Frame(kDt);
    }
    Vec2 Onde() const { return camera->localPosition.XY(); }
    void Passa(double segundos) {
        for (int i = 0; i < int(segundos / kDt + 0.5); ++i) engine.Frame(kDt);
    }
};

}  // namespace

TEST_F(JogoCameraTest, ComecaNaVistaDoInicioComOFundoPretoEscondido) {
    EXPECT_EQ(Onde(), vistas.baixo);
    EXPECT_EQ(camera->Tag(), "MainCamera");
    EXPECT_EQ(platform::Camera::Main()->orthographicSize, 5);
    ASSERT_TRUE(CameraManager::fundoPreto);
    EXPECT_FALSE(CameraManager::fundoPreto->ActiveSelf());
    CameraManager::StatusFundoPreto(true);
    EXPECT_TRUE(CameraManager::fundoPreto->ActiveInHierarchy());
    CameraManager::StatusFundoPreto(false);
    EXPECT_FALSE(CameraManager::fundoPreto->ActiveSelf());
}

TEST_F(JogoCameraTest, CadaGatilhoDeslizaAteSuaVistaSemSaltar) {
    CameraManager::CameraCima();
    Passa(0.25);
    const Vec2 meio = Onde();
    EXPECT_GT(meio.y, vistas.baixo.y + 0.5f);  // on its way, eased
    EXPECT_LT(meio.y, vistas.cima.y - 0.5f);
    Passa(0.35);
    EXPECT_EQ(Onde(), vistas.cima);
    CameraManager::CameraCentro();
    Passa(0.6);
    EXPECT_EQ(Onde(), vistas.centro);
    CameraManager::CameraBaixo();
    Passa(0.6);
    EXPECT_EQ(Onde(), vistas.baixo);
}

TEST_F(JogoCameraTest, GatilhoDuranteODeslizeEsperaAChegada) {
    CameraManager::CameraCima();
    Passa(0.2);
    CameraManager::CameraCentro();
    float menorY = Onde().y, maiorY = Onde().y;
    for (int i = 0; i < 30; ++i) {
        engine.Frame(kDt);
        menorY = std::min(menorY, Onde().y);
        maiorY = std::max(maiorY, Onde().y);
    }
    EXPECT_EQ(maiorY, vistas.cima.y);          // landed before turning back
    EXPECT_GE(menorY, vistas.baixo.y + 0.5f);  // never jumped back to the start
    EXPECT_EQ(Onde(), vistas.centro);
}

TEST_F(JogoCameraTest, GatilhoDaVistaAtualNaoFicaGuardadoParaDepois) {
    CameraManager::CameraBaixo();  // already there
    Passa(0.2);
    CameraManager::CameraCentro();
    Passa(0.6);
    EXPECT_EQ(Onde(), vistas.centro);
    Passa(1);
    EXPECT_EQ(Onde(), vistas.centro);  // no stale trigger took it back down
}
