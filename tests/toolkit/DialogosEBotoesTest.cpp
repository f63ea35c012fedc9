// Dialogs and their buttons, and the skip/help button with its controller.
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/render/UiText.h"
#include "toolkit/ControllerPuloAjuda.h"
#include "toolkit/DialogoSimNao.h"
#include "toolkit/GameController.h"
#include "toolkit/ItemPoupUp.h"
#include "toolkit/PoupUp.h"

using platform::Engine;
using platform::SceneObject;

namespace {

constexpr double kDt = 1.0 / 60;

struct DialogosTest : ::testing::Test {
    Engine engine;
    platform::Log::Capture log;
    void SetUp() override {
        AbstractCliqueBounce::isBloqueado = false;
        engine.RegisterScene("s", [](platform::Scene&) {});
        engine.LoadSceneNow("s");
        engine.Frame(kDt);
    }
    void TearDown() override { AbstractCliqueBounce::isBloqueado = false; }
    /// A press, then frames until the bounce has settled.
    void Clica(AbstractCliqueBounce& botao) {
        botao.OnUiPress();
        for (int i = 0; i < 200 && AbstractCliqueBounce::isBloqueado; ++i) engine.Frame(kDt);
        EXPECT_FALSE(AbstractCliqueBounce::isBloqueado) << "the lock opens after every click";
    }
    ItemPoupUp& BotaoEm(SceneObject& dialogo, const char* nome) {
        auto& b = engine.Create(nome, &dialogo).Add<ItemPoupUp>();
        engine.Frame(kDt);
        return b;
    }
};

struct Controle : GameController {
    int ajudas = 0, avancos = 0;
    bool responde = true;
    bool CliqueAjuda() override { return ++ajudas, responde; }
    bool CliqueAvanco() override { return ++avancos, responde; }
};

}  // namespace

TEST_F(DialogosTest, SimRespondeEDeixaAbertoFecharFechaOutroNomeSoClica) {
    SceneObject& janela = engine.Create("Janela");
    janela.Add<PoupUp>();
    auto& sim = BotaoEm(janela, "Botao_sim");
    auto& nao = BotaoEm(janela, "Botao_nao");
    auto& outro = BotaoEm(janela, "Botao_talvez");
    auto& fechar = BotaoEm(janela, "Botao_fechar");
    Clica(sim);
    EXPECT_TRUE(log.Contains("YESS"));
    EXPECT_TRUE(janela.ActiveSelf());
    Clica(nao);
    EXPECT_TRUE(log.Contains("NOO"));
    log.Clear();
    Clica(outro);
    EXPECT_FALSE(log.Contains("YESS") || log.Contains("NOO"));
    EXPECT_TRUE(janela.ActiveSelf());
    Clica(fechar);
    EXPECT_FALSE(janela.ActiveSelf());
}

TEST_F(DialogosTest, MesmaAcaoDuasVezesReageDuasVezes) {
    auto& poupUp = engine.Create("Janela").Add<PoupUp>();
    poupUp.SetAction("YES");
    poupUp.SetAction("YES");
    int yess = 0;
    for (const auto& linha : log.Lines()) yess += linha == "YESS";
    EXPECT_EQ(yess, 2);
}

TEST_F(DialogosTest, LeituraEscondeOsBotoesQuandoACenaAplica) {
    auto& poupUp = engine.Create("Janela").Add<PoupUp>();
    SceneObject& a = engine.Create("a");
    SceneObject& b = engine.Create("b");
    poupUp.botoes = {&a, &b};
    auto& titulo = engine.Create("t").Add<platform::UiText>();
    poupUp.titulo = &titulo;
    poupUp.SetIsLeitura(true);  // at run time only the flag changes
    EXPECT_TRUE(a.ActiveSelf());
    poupUp.OnValidate();
    EXPECT_FALSE(a.ActiveSelf() || b.ActiveSelf());
    EXPECT_EQ(titulo.text, "Titulo do Popup");
}

TEST_F(DialogosTest, DialogoSimNaoFazARespostaEFecha) {
    SceneObject& canvas = engine.Create("MainCanvas");
    int sim = 0, nao = 0;
    auto& d = BuildDialogoSimNao(
        canvas, "Sair da partida?", "", [&] { ++sim; }, [&] { ++nao; });
    EXPECT_FALSE(d.Obj().ActiveSelf()) << "built hidden";
    EXPECT_EQ(d.titulo->text, "Sair da partida?");
    d.Abre();
    engine.Frame(kDt);
    Clica(d.Obj().FindOrThrow("Botao_sim").GetOrThrow<ItemPoupUp>());
    EXPECT_EQ(sim, 1);
    EXPECT_FALSE(d.Obj().ActiveSelf());
    d.Abre();
    engine.Frame(kDt);
    Clica(d.Obj().FindOrThrow("Botao_fechar").GetOrThrow<ItemPoupUp>());
    EXPECT_EQ(sim + nao, 1) << "closing answers nothing";
    EXPECT_FALSE(d.Obj().ActiveSelf());
}

TEST_F(DialogosTest, PuloAjudaGastaUmUsoSoQuandoOControleDeixa) {
    auto& controle = engine.Create("Controle").Add<Controle>();
    EXPECT_EQ(GameController::FindMe(), &controle);
    SceneObject& obj = engine.Create("lib_Botao_ajuda");
    auto& texto = engine.Create("n", &obj).Add<platform::UiText>();
    auto& botao = obj.Add<ControllerPuloAjuda>([](ControllerPuloAjuda& b) { b.valor = 2; });
    engine.Frame(kDt);
    EXPECT_EQ(texto.text, "2");

    Clica(botao);  // the controller keeps the buttons closed
    EXPECT_EQ(botao.valor, 2);
    EXPECT_EQ(controle.ajudas, 0);
    controle.SetLiberaClique(true);
    Clica(botao);
    EXPECT_EQ(botao.valor, 1);
    EXPECT_EQ(texto.text, "1");
    EXPECT_FALSE(controle.LiberaClique()) << "a use closes it again";
    controle.SetLiberaClique(true);
    Clica(botao);  // the last use: the button fades and hides half a second later
    EXPECT_EQ(botao.valor, 0);
    EXPECT_TRUE(obj.ActiveSelf());
    EXPECT_FALSE(botao.Enabled()) << "no press after the last use";
    for (int i = 0; i < 25; ++i) engine.Frame(kDt);
    EXPECT_TRUE(obj.ActiveSelf());
    for (int i = 0; i < 10; ++i) engine.Frame(kDt);
    EXPECT_FALSE(obj.ActiveSelf());
}

TEST_F(DialogosTest, PuloAjudaDeOutroNomeNuncaGastaNemChamaOControle) {
    auto& controle = engine.Create("Controle").Add<Controle>();
    controle.SetLiberaClique(true);
    auto& botao =
        engine.Create("lib_Botao_outro").Add<ControllerPuloAjuda>([](ControllerPuloAjuda& b) {
            b.valor = 3;
        });
    engine.Frame(kDt);
    Clica(botao);
    EXPECT_EQ(botao.valor, 3);
    EXPECT_EQ(controle.ajudas + controle.avancos, 0);
    auto& pula =
        engine.Create("lib_Botao_pula").Add<ControllerPuloAjuda>([](ControllerPuloAjuda& b) {
            b.valor = 1;
        });
    engine.Frame(kDt);
    controle.responde = false;  // asked, but it did not skip
    Clica(pula);
    EXPECT_EQ(controle.avancos, 1);
    EXPECT_EQ(pula.valor, 1);
}
