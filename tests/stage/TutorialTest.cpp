#include "stage/Tutorial.h"

#include <gtest/gtest.h>

#include "match/GameManager.h"
#include "match/Lixo.h"
#include "match/LixoResources.h"
#include "menu/GameSetup.h"
#include "platform/app/Runtime.h"
#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteDisplay.h"
#include "platform/render/WorldText.h"

namespace {

using platform::Ref;
using platform::SceneObject;
using platform::SpriteDisplay;

std::vector<platform::Sprite> Sprites(const std::string& prefixo, int n) {
    std::vector<platform::Sprite> out;
    for (int i = 0; i < n; ++i) out.emplace_back(prefixo + std::to_string(i) + ".svg");
    return out;
}

/// A match scene reduced to what the tutorial talks to: the driver with its catalogue, and the
/// tutorial's screens with three samples a side.
struct TutorialDaPartida : ::testing::Test {
    platform::Runtime runtime{{.headless = true, .display = false, .sound = false}};
    platform::Engine& engine = runtime.GetEngine();
    GameManager* gm = nullptr;
    LixoResources* recursos = nullptr;
    Tutorial* tutorial = nullptr;
    SceneObject* telaLixo = nullptr;
    SceneObject* telaOrganico = nullptr;
    SceneObject* dica = nullptr;
    double agora = 0;

    void SetUp() override { Lixo::ReiniciaEstadoCompartilhado(); }

    SpriteDisplay& Display(SceneObject& pai, const std::string& nome) {
        return engine.Create(nome, &pai).Add<SpriteDisplay>();
    }

    void Monta(LixoTipo esquerdo, LixoTipo direito, int amostras = 3) {
        GameSetup::SelecionaLugar(0);
        GameSetup::Instance()->Seleciona({CenariosNome::BOSQUE, esquerdo, direito,
                                          PersonagensNome::BIBO, PersonagensNome::NORVINA});
        engine.Create("Camera").Add<platform::Camera>().Obj().SetTag("MainCamera");
        auto& gmObj = engine.Create("GameManager");
        gm = &gmObj.Add<GameManager>();
        recursos = &gmObj.Add<LixoResources>([](LixoResources& r) {
            r.plasticos = Sprites("plastico", 5);
            r.papeis = Sprites("papel", 5);
            r.metais = Sprites("metal", 5);
            r.vidros = Sprites("vidro", 5);
            r.organicos = Sprites("organico", 3);
        });

        auto& obj = engine.Create("Tutorial");
        obj.SetActive(false);  // filled first, started once everything is in place
        auto& t = obj.Add<Tutorial>();
        telaLixo = &engine.Create("TelaLixo", &obj);
        telaOrganico = &engine.Create("TelaOrganico", &obj);
        dica = &engine.Create("Dica", &obj);
        for (int i = 0; i < amostras; ++i) {
            t.lixosDir.emplace_back(Display(*telaLixo, "Dir" + std::to_string(i)));
            t.lixosEsq.emplace_back(Display(*telaLixo, "Esq" + std::to_string(i)));
        }
        t.organico = &Display(*telaOrganico, "Organico");
        t.txtDir = &engine.Create("TxtDir", telaLixo).Add<platform::WorldText>();
        t.txtEsq = &engine.Create("TxtEsq", telaLixo).Add<platform::WorldText>();
        t.telaLixo = telaLixo;
        t.telaOrganico = telaOrganico;
        t.dicaContinuar = dica;
        t.gameManager = &gmObj;
        t.coresPorTipo = {platform::Color(1, 0, 0), platform::Color(0, 0, 1),
                          platform::Color(1, 1, 0), platform::Color(0, 1, 0)};
        t.corDir.emplace_back(Display(*telaLixo, "CorDir"));
        t.pictoEsq.emplace_back(Display(*telaLixo, "PictoEsq"));
        t.pictogramasPorTipo[2] = platform::Sprite("picto_metal.svg");
        tutorial = &t;
        obj.SetActive(true);
        Ate(0);  // the first frame: the tutorial starts and shows the trash screen
    }

    /// Runs frames of 0.02 s until `segundos` after the first frame.
    void Ate(double segundos) {
        do {
            runtime.Frame(0.02);
            agora += 0.02;
        } while (agora < segundos + 0.02 - 1e-9);
    }

    bool NaTelaLixo() const { return telaLixo->ActiveSelf() && !telaOrganico->ActiveSelf(); }
    bool NaTelaOrganico() const { return !telaLixo->ActiveSelf() && telaOrganico->ActiveSelf(); }
};

TEST_F(TutorialDaPartida, MostraAmostrasENomesDosDoisCestos) {
    Monta(LixoTipo::METAL, LixoTipo::PAPEL);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(tutorial->lixosDir[size_t(i)]->sprite.file, "papel" + std::to_string(i) + ".svg");
        EXPECT_EQ(tutorial->lixosEsq[size_t(i)]->sprite.file, "metal" + std::to_string(i) + ".svg");
    }
    EXPECT_EQ(tutorial->txtDir->text, "PAPEL");
    EXPECT_EQ(tutorial->txtEsq->text, "METAL");
    EXPECT_EQ(tutorial->organico->sprite, recursos->GetSpriteOrganico());
    EXPECT_EQ(tutorial->corDir[0]->color, platform::Color(0, 0, 1));
    EXPECT_EQ(tutorial->pictoEsq[0]->sprite.file, "picto_metal.svg");
}

TEST_F(TutorialDaPartida, ToqueAntesDoFimDaTravaNaoFazNadaEDepoisPassaDeTela) {
    Monta(LixoTipo::METAL, LixoTipo::PAPEL);
    ASSERT_TRUE(NaTelaLixo());
    Ate(2.9);
    tutorial->OnPointerDown();
    EXPECT_TRUE(NaTelaLixo());
    EXPECT_EQ(tutorial->indexTela, 0);
    Ate(3.1);
    tutorial->OnPointerDown();
    EXPECT_TRUE(NaTelaOrganico());
    EXPECT_EQ(tutorial->indexTela, 1);
}

TEST_F(TutorialDaPartida, DicaDeToqueSoApareceQuandoATravaAcaba) {
    Monta(LixoTipo::METAL, LixoTipo::PAPEL);
    Ate(2.9);
    EXPECT_FALSE(dica->ActiveSelf());
    Ate(3.1);
    EXPECT_TRUE(dica->ActiveSelf());
    tutorial->OnPointerDown();
    EXPECT_FALSE(dica->ActiveSelf());  // the organic screen starts locked again
    Ate(3.1 + 3.1);
    EXPECT_TRUE(dica->ActiveSelf());
}

TEST_F(TutorialDaPartida, DoisToquesRapidosSoAvancamUmaTela) {
    Monta(LixoTipo::METAL, LixoTipo::PAPEL);
    Ate(3.1);
    tutorial->OnPointerDown();
    tutorial->OnPointerDown();
    Ate(3.2);
    tutorial->OnPointerDown();
    EXPECT_TRUE(NaTelaOrganico());
    EXPECT_EQ(tutorial->indexTela, 1);
    EXPECT_TRUE(tutorial->isBloqueada);
}

TEST_F(TutorialDaPartida, OFimEntregaAPartidaQueComecaUmSegundoDepois) {
    Monta(LixoTipo::METAL, LixoTipo::PAPEL);
    Ate(3.1);
    tutorial->OnPointerDown();
    Ate(6.2);
    EXPECT_FALSE(gm->startGame);
    tutorial->OnPointerDown();
    EXPECT_FALSE(tutorial->Obj().ActiveSelf());
    Ate(6.2 + 0.9);
    EXPECT_FALSE(gm->startGame);
    while (!gm->startGame && agora < 9) Ate(agora);
    EXPECT_NEAR(agora, 6.2 + 1.0, 0.05);
}

TEST_F(TutorialDaPartida, SemToquesAPartidaNuncaComeca) {
    Monta(LixoTipo::METAL, LixoTipo::PAPEL);
    Ate(20);
    EXPECT_FALSE(gm->startGame);
    EXPECT_TRUE(NaTelaLixo());
}

TEST_F(TutorialDaPartida, FaltaDeSpritesAvisaMasOTutorialSegue) {
    platform::Log::Capture capturado;
    Monta(LixoTipo::METAL, LixoTipo::PAPEL, 6);  // every kind has only five
    EXPECT_TRUE(capturado.Contains("índice 5"));
    EXPECT_TRUE(NaTelaLixo());
    Ate(3.1);
    tutorial->OnPointerDown();
    EXPECT_TRUE(NaTelaOrganico());
}

}  // namespace
