// The screens around the match as the game builds them, driven by pointer input in window
// pixels, as a child's finger would.
#include "MenuFixture.h"
#include "foundation/Database.h"
#include "menu/HistoriaInicial.h"
#include "menu/ItemEspacoMenu.h"
#include "platform/input/InputSystem.h"
#include "platform/physics/BoxShape.h"
#include "platform/render/Camera.h"
#include "platform/render/UiLayout.h"
#include "platform/render/UiText.h"
#include "platform/render/WorldText.h"
#include "scenes/Cenas.h"
#include "scenes/menu/Menu.h"

using namespace menu_test;
using platform::Vec2;

namespace {

struct Telas : Menus {
    void SetUp() override {
        Menus::SetUp();
        RegistraCenas(Engine());
    }
    /// Opens the game as a plain start does.
    void Comeca() { Engine().LoadSceneNow(CenaInicial()); }
    void Toca(Vec2 janela) {
        runtime->Input().MouseButton(0, true, janela);
        Passo();
        runtime->Input().MouseButton(0, false, janela);
        Passo();
    }
    /// The middle of a shown UI element, in window pixels; fails the test when it is not shown.
    Vec2 Meio(const std::string& nome) {
        Vec2 onde{-1, -1};
        platform::ForEachUiElement([&](platform::SceneObject& o, const platform::UiPlacement& p) {
            if (o.Name() == nome && o.ActiveInHierarchy())
                onde = p.toPixels.Apply({p.rect.x + p.rect.w / 2, p.rect.y + p.rect.h / 2});
        });
        EXPECT_GE(onde.x, 0) << nome << " is not on the screen";
        return onde;
    }
    Vec2 MeioDoLugar(const std::string& cenario) {
        auto* o = Engine().Find("Espaco_" + cenario);
        EXPECT_NE(o, nullptr);
        const Vec2 c = o->GetOrThrow<platform::BoxShape>().WorldBox().centre;
        const Vec2 tela = platform::Camera::Main()->WorldToScreen({c.x, c.y, 0});
        return {tela.x, Engine().ScreenSize().y - tela.y};
    }
    bool Erros() const {
        for (const auto& l : log.Lines())
            if (l.rfind("erro", 0) == 0 || l.rfind("aviso", 0) == 0) return true;
        return false;
    }
};

TEST_F(Telas, CadaTelaSeMontaSemErroNasTelasDeCelularETablet) {
    const Vec2 tamanhos[] = {{800, 480}, {1280, 800}, {1024, 768}, {2340, 1080}};
    for (Vec2 t : tamanhos) {
        for (const char* cena : {"Abertura", "Historia", "Menu"}) {
            SCOPED_TRACE(std::string(cena) + " " + std::to_string(int(t.x)));
            ReiniciaEstadoDoProcesso();
            Abre(static_cast<int>(t.x), static_cast<int>(t.y));
            RegistraCenas(Engine());
            log.Clear();
            Engine().LoadSceneNow(cena);
            Segundos(3);
            EXPECT_FALSE(Erros()) << (log.Lines().empty() ? "" : log.Lines().front());
            EXPECT_NE(Engine().Find("SoundManager"), nullptr);
            EXPECT_NE(Engine().Find("Persistente"), nullptr);
        }
    }
}

TEST_F(Telas, DaAberturaAoMapaPelaHistoriaNaPrimeiraVezEDiretoDepois) {
    EXPECT_EQ(CenaInicial(), "Abertura");
    Comeca();
    Segundos(1.5);
    Toca(Meio("BotaoJogar"));
    Segundos(2.5);
    EXPECT_EQ(CenaAtual(), "Historia");
    Segundos(1.5);
    Toca(Meio("Pular"));
    Segundos(2.5);
    EXPECT_EQ(CenaAtual(), "Menu");
    EXPECT_TRUE(HistoriaInicial::JaVista());
    EXPECT_EQ(store->GetInt(HistoriaInicial::KEY_HISTORIA_VISTA), 1);

    Engine().LoadSceneNow("Abertura");
    Segundos(1.5);
    Toca(Meio("BotaoJogar"));
    Segundos(2.5);
    EXPECT_EQ(CenaAtual(), "Menu");
}

TEST_F(Telas, OMapaLevaAPartidaDoLugarEVoltaMostrandoEsseLugar) {
    Database::SetBestScore(4, 1234);
    Database::GanhaMoedas(37);
    Engine().LoadSceneNow("Menu");
    EXPECT_EQ(Engine().Find("lib_PontosTotal")->Find("Texto")->Get<platform::UiText>()->text, "37");
    Segundos(3);
    auto* lago = Engine().Find("Espaco_LAGO")->Get<ItemEspacoMenu>();
    EXPECT_EQ(lago->placarEspaco->text, "1234");
    Toca(MeioDoLugar("LAGO"));
    Segundos(4);
    ASSERT_EQ(CenaAtual(), "Jogo");
    EXPECT_EQ(GameSetup::Instance()->CenarioId(), 4);
    EXPECT_EQ(GameSetup::Instance()->TipoDireito(), LixoTipo::VIDRO);
    auto* persistente = Engine().Find("Persistente");
    ASSERT_NE(persistente, nullptr);
    EXPECT_FALSE(persistente->Find("Fundo")->ActiveSelf()) << "the backgrounds hide in the match";

    Engine().LoadSceneNow("Menu");
    EXPECT_EQ(Cenarios::Instance()->IndexCenario(), 4);
    Segundos(3);
    const auto* ponteiro = Engine().Find("Ponteiro");
    ASSERT_NE(ponteiro, nullptr);
    EXPECT_EQ(ponteiro->localPosition, Engine().Find("Ancora_LAGO")->localPosition);
}

TEST_F(Telas, OsBotoesDaTurmaEDoProgressoSoAparecemComSuasTelas) {
    Engine().LoadSceneNow("Menu");
    Passo();
    EXPECT_NE(Engine().Find("BotaoLoja"), nullptr);
    EXPECT_NE(Engine().Find("BotaoTurma"), nullptr) << "the roster is a screen of the game";
    EXPECT_NE(Engine().Find("BotaoProgresso"), nullptr) << "so is the progress screen";
    Abre();  // a build whose only screen is the map
    RegisterMenu(Engine());
    Engine().LoadSceneNow("Menu");
    Passo();
    EXPECT_NE(Engine().Find("BotaoLoja"), nullptr);
    EXPECT_EQ(Engine().Find("BotaoTurma"), nullptr);
    EXPECT_EQ(Engine().Find("BotaoProgresso"), nullptr);
}

TEST_F(Telas, OProgressoAbreDoMapaEVoltaPeloBotaoEPelaTeclaVoltar) {
    for (const bool tecla : {false, true}) {
        SCOPED_TRACE(tecla ? "back key" : "back button");
        Engine().LoadSceneNow("Menu");
        Segundos(2);
        Toca(Meio("BotaoProgresso"));
        Segundos(3);
        ASSERT_EQ(CenaAtual(), "Progresso");
        EXPECT_NE(Engine().Find("Graficos"), nullptr);
        EXPECT_NE(Engine().Find("Confusoes"), nullptr);
        EXPECT_FALSE(Erros());
        Segundos(1);
        if (tecla)
            runtime->Input().BackPressed();
        else
            Toca(Meio("BotaoVoltar"));
        Segundos(3);
        EXPECT_EQ(CenaAtual(), "Menu");
    }
}

TEST_F(Telas, AHistoriaAvancaComAsSetasEVoltaParaAAberturaNaTeclaVoltar) {
    Engine().LoadSceneNow("Historia");
    Segundos(1.5);
    auto* camera = MoveCameraCinematica::FindMe();
    ASSERT_NE(camera, nullptr);
    Toca(Meio("Proxima"));
    Segundos(1.5);
    EXPECT_EQ(camera->indice, 1);
    Toca(Meio("Anterior"));
    Segundos(1.5);
    EXPECT_EQ(camera->indice, 0);
    runtime->Input().BackPressed();
    Segundos(2);
    EXPECT_EQ(CenaAtual(), "Abertura");
}

}  // namespace
