// The home button, its grown-up gate and quitting on the back key.
#include <set>

#include "MenuFixture.h"
#include "menu/ApplicationQuit.h"
#include "menu/BotaoHome.h"
#include "menu/PortaoAdulto.h"
#include "platform/input/InputSystem.h"
#include "platform/render/UiText.h"

using namespace menu_test;

namespace {

TEST(ContaDoPortao, TresRespostasDiferentesEUmaSoCerta) {
    std::set<std::string> perguntas;
    std::set<int> lugaresDaCerta;
    for (uint64_t semente = 0; semente < 300; ++semente) {
        platform::Random::SeedAll(semente);
        const ContaDoPortao c = ContaDoPortao::Sorteia();
        ASSERT_GE(c.a, 2);
        ASSERT_LE(c.b, 9);
        ASSERT_EQ(c.respostas[static_cast<size_t>(c.certa)], c.a + c.b);
        const std::set<int> distintas(c.respostas.begin(), c.respostas.end());
        ASSERT_EQ(distintas.size(), 3u);
        for (int r : c.respostas) ASSERT_GT(r, 0);
        perguntas.insert(c.Pergunta());
        lugaresDaCerta.insert(c.certa);
    }
    EXPECT_GT(perguntas.size(), 30u) << "a different sum almost every time";
    EXPECT_EQ(lugaresDaCerta.size(), 3u);
    platform::Random::SeedAll(1);
    ContaDoPortao c = ContaDoPortao::Sorteia();
    c.a = 7, c.b = 5;
    EXPECT_EQ(c.Pergunta(), "Peça a um adulto: quanto é 7 + 5?");
}

struct Portao : Menus {
    PortaoAdulto* portao = nullptr;
    BotaoHome* casa = nullptr;
    std::array<platform::UiText*, 3> respostas{};

    void SetUp() override {
        Menus::SetUp();
        auto& painel = Engine().Create("Portao");
        portao = &painel.Add<PortaoAdulto>();
        portao->pergunta = &Engine().Create("Pergunta", &painel).Add<platform::UiText>();
        for (size_t i = 0; i < 3; ++i)
            portao->respostas[i] = respostas[i] =
                &Engine().Create("Resposta", &painel).Add<platform::UiText>();
        painel.SetActive(false);
        casa = &Engine().Create("Casa").Add<BotaoHome>();
        casa->urlSemHttp = "lixonolugar.com.br";
        casa->portao = portao;
        Passo();
    }
    void Responde(bool certa) {
        const ContaDoPortao& c = portao->Conta();
        portao->Responde(certa ? c.certa : (c.certa + 1) % 3);
    }
};

TEST_F(Portao, OBotaoAbreOPortaoEnaoOSite) {
    Clica(*casa);
    EXPECT_TRUE(portao->Aberto());
    EXPECT_TRUE(enderecos.empty());
    const ContaDoPortao& c = portao->Conta();
    EXPECT_EQ(portao->pergunta->text, c.Pergunta());
    EXPECT_EQ(respostas[1]->text, std::to_string(c.respostas[1]));
    EXPECT_FALSE(AbstractCliqueBounce::isBloqueado);
}

TEST_F(Portao, SoARespostaCertaAbreOEnderecoComHttp) {
    Clica(*casa);
    Responde(false);
    EXPECT_FALSE(portao->Aberto());
    EXPECT_TRUE(enderecos.empty());
    Clica(*casa);
    Responde(true);
    EXPECT_FALSE(portao->Aberto());
    EXPECT_EQ(enderecos, (std::vector<std::string>{"http://lixonolugar.com.br"}));
}

TEST_F(Portao, ATeclaVoltarFechaOPortaoAbertoEDepoisSaiDoJogo) {
    auto& sair = Engine().Create("Sair").Add<ApplicationQuit>();
    sair.portao = portao;
    Clica(*casa);
    runtime->Input().BackPressed();
    Passo();
    EXPECT_FALSE(portao->Aberto());
    EXPECT_FALSE(Engine().QuitRequested());
    runtime->Input().BackPressed();
    Passo();
    EXPECT_TRUE(Engine().QuitRequested());
}

TEST_F(Menus, SemPortaoOBotaoAbreOSiteDireto) {
    auto& casa = Engine().Create("Casa").Add<BotaoHome>();
    casa.urlSemHttp = "exemplo.org/jogo";
    Passo();
    Clica(casa);
    EXPECT_EQ(enderecos, (std::vector<std::string>{"http://exemplo.org/jogo"}));
}

TEST_F(Menus, ApplicationQuitSaiNaTeclaVoltar) {
    Engine().Create("Sair").Add<ApplicationQuit>();
    Passo(3);
    EXPECT_FALSE(Engine().QuitRequested());
    runtime->Input().BackPressed();
    Passo();
    EXPECT_TRUE(Engine().QuitRequested());
}

}  // namespace
