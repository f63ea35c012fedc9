// The comic camera and its direction buttons.
#include "MenuFixture.h"
#include "menu/CliqueDirecaoCamera.h"
#include "menu/SceneTransaction.h"

using namespace menu_test;
using platform::Vec3;

namespace {

struct Gibi : Menus {
    MoveCameraCinematica* camera = nullptr;
    SceneTransaction* saida = nullptr;

    void Monta(int inicio, bool comSaida = true) {
        saida = &Engine().Create("Saida").Add<SceneTransaction>();
        saida->goToScene = "Outra";
        camera = &Engine().Create("Camera").Add<MoveCameraCinematica>([&](MoveCameraCinematica& m) {
            m.mapaDoGibi = {{0, 0, -10}, {10, 0, -10}, {20, 1, -10}, {30, 0, -10}};
            m.indice = inicio;
            if (comSaida) m.sceneTransaction = saida;
        });
    }
    /// A step, then the glide to its end.
    void Passa(int dir) {
        camera->MoveCamera(dir);
        Segundos(0.6);
    }
};

TEST_F(Gibi, TresPassosChegamAoFimEOQuartoSaiDaTela) {
    Monta(0);
    EXPECT_EQ(camera->Obj().localPosition, (Vec3{0, 0, -10})) << "on its picture at once";
    Passo();
    Passa(-1);
    EXPECT_EQ(camera->indice, 0) << "nothing before the first picture";
    for (int i = 0; i < 3; ++i) Passa(1);
    EXPECT_EQ(camera->indice, 3);
    EXPECT_EQ(camera->Obj().localPosition, (Vec3{30, 0, -10}));
    EXPECT_EQ(CenaAtual(), "Vazia");
    Passa(1);
    EXPECT_EQ(CenaAtual(), "Outra");
}

TEST_F(Gibi, UmPassoDuranteODeslizeSeIgnoraMenosOQueSaiDaTela) {
    Monta(2);
    camera->indice = 2;
    Passo();
    Segundos(1.1);  // the opening glide, back to picture 1
    ASSERT_EQ(camera->indice, 1);
    Passa(1);
    camera->MoveCamera(1);  // gliding onto the last picture
    camera->MoveCamera(1);  // ignored: it would be a step past a glide...
    EXPECT_EQ(camera->indice, 3);
    camera->MoveCamera(1);  // ...but one past the last picture leaves at once
    Segundos(0.6);
    EXPECT_EQ(CenaAtual(), "Outra");
}

TEST_F(Gibi, QuemComecaNoMeioVoltaUmQuadroMeioSegundoDepois) {
    Monta(2);
    EXPECT_EQ(camera->Obj().localPosition, (Vec3{20, 1, -10}));
    Passo();
    camera->MoveCamera(-1);
    Segundos(0.3);
    EXPECT_EQ(camera->indice, 2) << "steps wait for the opening glide";
    Segundos(0.3);
    EXPECT_EQ(camera->indice, 1);
    camera->MoveCamera(-1);
    EXPECT_EQ(camera->indice, 1) << "nor during it";
    Segundos(0.6);
    EXPECT_EQ(camera->Obj().localPosition, (Vec3{10, 0, -10}));
    Passa(-1);
    EXPECT_EQ(camera->indice, 0);
}

TEST_F(Gibi, SemSaidaOPassoDepoisDoUltimoSeIgnora) {
    Monta(0, false);
    Passo();
    for (int i = 0; i < 5; ++i) Passa(1);
    EXPECT_EQ(camera->indice, 3);
    EXPECT_EQ(CenaAtual(), "Vazia");
}

TEST_F(Gibi, OBotaoDeDirecaoMoveACameraNoToque) {
    Monta(0);
    auto& frente = Engine().Create("Frente").Add<CliqueDirecaoCamera>();
    frente.direcao = 1;
    Passo();
    frente.OnUiPress();
    EXPECT_EQ(camera->indice, 1);
    Segundos(1.5);
    EXPECT_FALSE(AbstractCliqueBounce::isBloqueado);
}

TEST_F(Menus, OBotaoDeDirecaoSemCameraSoClica) {
    auto& frente = Engine().Create("Frente").Add<CliqueDirecaoCamera>();
    Passo();
    Clica(frente);
    EXPECT_FALSE(AbstractCliqueBounce::isBloqueado);
    EXPECT_EQ(CenaAtual(), "Vazia");
}

}  // namespace
