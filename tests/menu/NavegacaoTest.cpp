// The menu's director and its buttons, scene changes, the object that survives scene loads and
// the back key.
#include <memory>

#include "MenuFixture.h"
#include "menu/AcaoBotao.h"
#include "menu/AnimacoesMenu.h"
#include "menu/PersistencyFundoManager.h"
#include "menu/SceneTransaction.h"
#include "menu/TeclaVoltar.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/input/InputSystem.h"

using namespace menu_test;
using platform::Animator;
using platform::SceneObject;

namespace {

/// An animator whose first clip lasts `segundos`, that remembers every trigger it was given.
Animator& Animador(SceneObject& o, double segundos, std::initializer_list<const char*> gatilhos) {
    auto clip = std::make_shared<platform::AnimationClip>("c");
    clip->SetLength(segundos);
    auto controle = std::make_shared<platform::AnimatorController>();
    controle->AddState("parado", clip);
    for (const char* g : gatilhos) controle->AddParameter(g, platform::ParameterType::Trigger);
    auto& a = o.Add<Animator>();
    a.SetController(controle);
    return a;
}

/// A menu: a map, a shop and a curtain (0.3 s clips each), the pointer, back and shop buttons.
struct Menu : Menus {
    AnimacoesMenu* menu = nullptr;
    Animator *mapa = nullptr, *loja = nullptr, *cortina = nullptr;
    AcaoBotao *voltar = nullptr, *botaoLoja = nullptr;
    Ponteiro* ponteiro = nullptr;

    void SetUp() override {
        Menus::SetUp();
        auto& diretor = Engine().Create("AnimacoesMenu");
        menu = &diretor.Add<AnimacoesMenu>([&](AnimacoesMenu& m) {
            using A = AnimacoesMenu;
            mapa = &Animador(Engine().Create("Mapa"), 0.3,
                             {A::GATILHO_MINIMAP_ENTRADA, A::GATILHO_MINIMAP_SAIDA});
            loja = &Animador(Engine().Create("Loja"), 0.3,
                             {A::GATILHO_LOJA_ENTRANDO, A::GATILHO_LOJA_SAINDO});
            cortina = &Animador(Engine().Create("Cortina"), 0.3, {A::GATILHO_CARREGANDO});
            auto& p = Engine().Create("Ponteiro");
            p.SetActive(false);
            ponteiro = &p.Add<Ponteiro>();
            m.minimap = mapa, m.loja = loja, m.carregando = cortina, m.ponteiroQuinzo = ponteiro;
        });
        voltar = &Engine().Create("Voltar").Add<AcaoBotao>();
        voltar->nomeBotao = AcaoBotaoNomes::VOLTAR;
        voltar->cenaNova = "Outra";
        botaoLoja = &Engine().Create("BotaoLoja").Add<AcaoBotao>();
        botaoLoja->nomeBotao = AcaoBotaoNomes::LOJA;
        Passo();
    }
};

TEST_F(Menu, OMapaEntraNoComecoEAbreDepoisDoClipeEUmSegundo) {
    EXPECT_TRUE(mapa->IsTriggerSet(AnimacoesMenu::GATILHO_MINIMAP_ENTRADA));
    EXPECT_FALSE(menu->LojaAnimada());
    Segundos(1.2);
    EXPECT_FALSE(Ponteiro::ponteiroLiberado);
    Segundos(0.15);
    EXPECT_TRUE(Ponteiro::ponteiroLiberado);
}

TEST_F(Menu, VoltarComALojaNaFrenteFechaALojaSemCortinaESemTrocarDeCena) {
    Segundos(1.5);
    Clica(*botaoLoja);
    EXPECT_TRUE(menu->LojaAnimada());
    EXPECT_TRUE(mapa->IsTriggerSet(AnimacoesMenu::GATILHO_MINIMAP_SAIDA));
    Segundos(0.4);
    EXPECT_TRUE(loja->IsTriggerSet(AnimacoesMenu::GATILHO_LOJA_ENTRANDO));

    Clica(*voltar);
    EXPECT_FALSE(cortina->IsTriggerSet(AnimacoesMenu::GATILHO_CARREGANDO));
    EXPECT_TRUE(loja->IsTriggerSet(AnimacoesMenu::GATILHO_LOJA_SAINDO));
    EXPECT_FALSE(menu->LojaAnimada()) << "the map is coming back";
    EXPECT_TRUE(mapa->IsTriggerSet(AnimacoesMenu::GATILHO_MINIMAP_ENTRADA));
    EXPECT_EQ(CenaAtual(), "Vazia");
    EXPECT_FALSE(AbstractCliqueBounce::isBloqueado);
}

TEST_F(Menu, ALojaApertadaDuasVezesNaoFazNadaNaSegunda) {
    Segundos(1.5);
    Clica(*botaoLoja);
    mapa->ResetTrigger(AnimacoesMenu::GATILHO_MINIMAP_SAIDA);
    Clica(*botaoLoja);
    EXPECT_FALSE(mapa->IsTriggerSet(AnimacoesMenu::GATILHO_MINIMAP_SAIDA));
    EXPECT_TRUE(menu->LojaAnimada());
    EXPECT_FALSE(AbstractCliqueBounce::isBloqueado);
}

TEST_F(Menu, DepoisDaLojaOMapaNaoRecolocaOPonteiro) {
    Segundos(1.5);
    ASSERT_TRUE(ponteiro->Obj().ActiveSelf());
    Clica(*botaoLoja);
    ponteiro->Obj().localPosition = {3, 3, 0};  // where a walk left him
    Ponteiro::ponteiroLiberado = false;
    Clica(*voltar);
    Segundos(2);
    EXPECT_EQ(ponteiro->Obj().localPosition, (platform::Vec3{3, 3, 0}));
    EXPECT_FALSE(Ponteiro::ponteiroLiberado);
}

TEST_F(Menu, VoltarComOMapaNaFrenteFechaACortinaETrocaDeCena) {
    Segundos(1.5);
    voltar->OnUiPress();
    EXPECT_TRUE(cortina->IsTriggerSet(AnimacoesMenu::GATILHO_CARREGANDO)) << "at the press";
    EXPECT_EQ(CenaAtual(), "Vazia");
    Segundos(1.5);
    EXPECT_EQ(CenaAtual(), "Outra");
    EXPECT_FALSE(AbstractCliqueBounce::isBloqueado);
}

TEST_F(Menu, ATeclaVoltarApertaOBotaoVoltarDaTela) {
    Segundos(1.5);
    Engine().Create("Tecla").Add<TeclaVoltar>().botao = voltar;
    Clica(*botaoLoja);
    runtime->Input().BackPressed();
    Segundos(1.5);
    EXPECT_FALSE(menu->LojaAnimada()) << "the back key closes the shop first";
    EXPECT_EQ(CenaAtual(), "Vazia");
    runtime->Input().BackPressed();
    Segundos(1.5);
    EXPECT_EQ(CenaAtual(), "Outra");
}

TEST_F(Menus, ATeclaVoltarSemBotaoVisivelVaiParaACenaDada) {
    auto& botao = Engine().Create("Voltar").Add<AcaoBotao>();
    auto& tecla = Engine().Create("Tecla").Add<TeclaVoltar>();
    tecla.botao = &botao;
    tecla.cenaSemBotao = "Outra";
    botao.Obj().SetActive(false);
    Passo();
    runtime->Input().BackPressed();
    Passo();
    EXPECT_EQ(CenaAtual(), "Outra");
}

TEST_F(Menus, TransicaoTocaSeuGatilhoNoToqueECarregaMeioSegundoDepoisDoPulo) {
    auto& cortina = Animador(Engine().Create("Cortina"), 0.3, {"gatilho_carregando"});
    auto& t = Engine().Create("Ir").Add<SceneTransaction>();
    t.goToScene = "Outra";
    t.animator = &cortina;
    t.triggerName = "gatilho_carregando";
    Passo();
    t.OnUiPress();
    EXPECT_TRUE(cortina.IsTriggerSet("gatilho_carregando"));
    Segundos(1.3);  // the bounce is over; the wait runs
    EXPECT_EQ(CenaAtual(), "Vazia");
    EXPECT_TRUE(AbstractCliqueBounce::isBloqueado);
    Segundos(0.5);
    EXPECT_EQ(CenaAtual(), "Outra");
    EXPECT_FALSE(AbstractCliqueBounce::isBloqueado);
}

TEST_F(Menus, TransicaoSemAnimadorOuGatilhoAindaTrocaDeCena) {
    auto& t = Engine().Create("Ir").Add<SceneTransaction>();
    t.goToScene = "Outra";
    Passo();
    Clica(t);
    Segundos(0.5);
    EXPECT_EQ(CenaAtual(), "Outra");
}

TEST_F(Menus, TransicaoInterrompidaNaEsperaAbreATravaSemTrocarDeCena) {
    auto& t = Engine().Create("Ir").Add<SceneTransaction>();
    t.goToScene = "Outra";
    Passo();
    Segundos(0.1);
    t.OnUiPress();
    Segundos(1.3);
    ASSERT_TRUE(AbstractCliqueBounce::isBloqueado);
    t.Obj().SetActive(false);
    EXPECT_FALSE(AbstractCliqueBounce::isBloqueado);
    Segundos(1);
    EXPECT_EQ(CenaAtual(), "Vazia");
}

TEST_F(Menus, CenaDesconhecidaNaoDeixaOsBotoesTravados) {
    auto& t = Engine().Create("Ir").Add<SceneTransaction>();
    t.goToScene = "NaoExiste";
    Passo();
    Clica(t);
    Segundos(0.5);
    EXPECT_FALSE(AbstractCliqueBounce::isBloqueado);
    EXPECT_TRUE(log.Contains("NaoExiste"));
}

TEST_F(Menus, OObjetoPersistenteFicaUmaVezEAsCopiasSeDestroem) {
    auto& primeiro = Engine().Create("Persistente");
    primeiro.Add<Persistency>();
    Passo();
    EXPECT_TRUE(Persistency::isStarted);
    Engine().LoadSceneNow("Outra");
    EXPECT_FALSE(primeiro.IsDestroyed());
    platform::Ref<SceneObject> copia(Engine().Create("Persistente"));
    copia->Add<Persistency>();
    Passo();
    EXPECT_EQ(copia, nullptr);
    EXPECT_FALSE(primeiro.IsDestroyed());
    EXPECT_TRUE(Persistency::isStarted);
}

TEST_F(Menus, OFundoSeEscondeNaCenaDoJogoEVoltaNasOutras) {
    auto& raiz = Engine().Create("Persistente");
    raiz.KeepAcrossScenes();
    auto& fundo = Engine().Create("Fundo", &raiz);
    raiz.Add<PersistencyFundoManager>().nomeCenaGame = "Jogo";  // "Fundo" found by its name
    Engine().LoadSceneNow("Jogo");
    EXPECT_FALSE(fundo.ActiveSelf());
    Engine().LoadSceneNow("Outra");
    EXPECT_TRUE(fundo.ActiveSelf());
}

}  // namespace
