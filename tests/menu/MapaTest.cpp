// The map's places, its pointer and the six backgrounds that outlive the scenes.
#include <set>

#include "MenuFixture.h"
#include "foundation/Database.h"
#include "menu/AnimacoesMenu.h"
#include "menu/ItemEspacoMenu.h"
#include "platform/render/WorldText.h"

using namespace menu_test;
using platform::SceneObject;
using platform::Vec3;

namespace {

/// A map with three places on a line, its pointer and a director without animations.
struct Mapa : Menus {
    AnimacoesMenu* menu = nullptr;
    Ponteiro* ponteiro = nullptr;
    std::vector<ItemEspacoMenu*> lugares;

    void Monta(int quantos = 3) {
        menu = &Engine().Create("AnimacoesMenu").Add<AnimacoesMenu>();
        auto& mapa = Engine().Create("Mapa");
        auto& p = Engine().Create("Ponteiro", &mapa);
        p.SetActive(false);
        ponteiro = &p.Add<Ponteiro>();
        ponteiro->animacoes = menu;
        menu->ponteiroQuinzo = ponteiro;
        for (int i = 0; i < quantos; ++i) {
            auto& ancora = Engine().Create("Ancora", &mapa);
            ancora.localPosition = {2.f * i, 1, 0};
            ponteiro->ancoras.emplace_back(&ancora);
            auto& obj = Engine().Create("Espaco", &mapa);
            auto& placar = Engine().Create("Placar", &obj).Add<platform::WorldText>();
            const LugarPartida& l = GameSetup::Lugares()[static_cast<size_t>(i)];
            lugares.push_back(&obj.Add<ItemEspacoMenu>([&](ItemEspacoMenu& e) {
                e.cenario = l.cenario;
                e.tipoEsquerdo = l.tipoEsquerdo;
                e.tipoDireito = l.tipoDireito;
                e.personagemEsquerdo = l.personagemEsquerdo;
                e.personagemDireito = l.personagemDireito;
                e.placarEspaco = &placar;
                e.ancora = &ancora;
                e.ponteiro = ponteiro;
            }));
        }
        Engine().Create("GameSetup").Add<GameSetup>();
    }
};

TEST_F(Mapa, CadaLugarMostraSeuRecordeEmDecimalSimples) {
    Database::SetBestScore(1, 1234);
    Monta();
    Passo();
    EXPECT_EQ(lugares[0]->placarEspaco->text, "0") << "nothing stored";
    EXPECT_EQ(lugares[1]->placarEspaco->text, "1234");
}

TEST_F(Mapa, OMapaAbreQuandoEntraEOPonteiroVaiAoFundoVisivel) {
    Monta();
    auto& fundo = Engine().Create("Fundo").Add<Cenarios>();
    fundo.SetCenario(1);
    Cenarios::instance.Set(&fundo);  // a set whose visible background is place 1
    Passo();
    lugares[2]->OnPointerDown();
    EXPECT_EQ(ponteiro->destino.Get(), nullptr) << "the map is closed until it has come in";
    Segundos(1.1);  // no clip: the map opens one second after the screen starts
    EXPECT_TRUE(ponteiro->Obj().ActiveSelf());
    EXPECT_TRUE(Ponteiro::ponteiroLiberado);
    EXPECT_EQ(ponteiro->Obj().localPosition, (Vec3{2, 1, 0}));
}

TEST_F(Mapa, UmSegundoToqueDuranteACaminhadaSePerdeEAPartidaEDoPrimeiro) {
    Monta();
    Segundos(1.1);
    ponteiro->velocidadeMovimento = 0.5f;
    lugares[2]->OnPointerDown();
    Segundos(0.2);
    lugares[1]->OnPointerDown();
    EXPECT_EQ(ponteiro->destino.Get(), lugares[2]);
    Segundos(0.5);
    EXPECT_EQ(CenaAtual(), "Jogo");
    const LugarPartida& esperado = GameSetup::Lugares()[2];
    EXPECT_EQ(GameSetup::Instance()->CenarioId(), 2);
    EXPECT_EQ(GameSetup::Instance()->TipoEsquerdo(), esperado.tipoEsquerdo);
    EXPECT_EQ(GameSetup::Instance()->PersonagemDireito(), esperado.personagemDireito);
    EXPECT_FALSE(Ponteiro::ponteiroLiberado) << "closed until the map opens again";
}

TEST_F(Mapa, OPonteiroChegaNoTempoDadoQualquerQueSejaADistancia) {
    Monta();
    Segundos(1.1);
    ponteiro->Obj().localPosition = {0, 1, 0};
    ponteiro->velocidadeMovimento = 0.5f;
    lugares[2]->OnPointerDown();
    Segundos(0.25);
    // One step of 1/60 s is taken at the press itself.
    EXPECT_NEAR(ponteiro->Obj().localPosition.x, 2.f, 0.2f) << "half way at half the time";
    EXPECT_NEAR(ponteiro->Obj().localPosition.y, 1.f, 0.1f) << "in a straight line";
}

TEST_F(Mapa, SemPonteiroOLugarIgnoraOToque) {
    Monta();
    Segundos(1.1);
    lugares[0]->ponteiro = nullptr;
    lugares[0]->OnPointerDown();
    EXPECT_TRUE(Ponteiro::ponteiroLiberado);
    EXPECT_EQ(ponteiro->destino.Get(), nullptr);
}

TEST_F(Mapa, LugarSemAncoraDoFundoVisivelDeixaOPonteiroMasAbreOMapa) {
    auto& conjunto = Engine().Create("Fundos");
    conjunto.KeepAcrossScenes();
    auto& cenarios = conjunto.Add<Cenarios>();
    GameSetup::SelecionaLugar(4);
    Engine().LoadSceneNow("Jogo");  // a match at LAGO makes place 4 the visible background
    ASSERT_EQ(cenarios.IndexCenario(), 4);
    Engine().LoadSceneNow("Vazia");
    Monta(3);  // a map whose pointer knows three anchors only
    ponteiro->Obj().localPosition = {9, 9, 0};
    ponteiro->SetPositionPonteiro();
    EXPECT_EQ(ponteiro->Obj().localPosition, (Vec3{9, 9, 0}));
    EXPECT_TRUE(ponteiro->Obj().ActiveSelf());
    EXPECT_TRUE(Ponteiro::ponteiroLiberado);
}

/// The set of six backgrounds, kept across loads as the game keeps it.
struct Fundos : Menus {
    std::vector<SceneObject*> fundos;
    Cenarios& Cria(const char* nome = "Fundo") {
        auto& raiz = Engine().Create(nome);
        raiz.KeepAcrossScenes();
        fundos.clear();
        for (int i = 0; i < 6; ++i) fundos.push_back(&Engine().Create("f", &raiz));
        return raiz.Add<Cenarios>([&](Cenarios& c) {
            c.bosque = fundos[0], c.parque = fundos[1], c.estacionamento = fundos[2];
            c.fonte = fundos[3], c.lago = fundos[4], c.cantina = fundos[5];
        });
    }
    int Visiveis() const {
        int n = 0;
        for (auto* f : fundos) n += f->ActiveSelf();
        return n;
    }
};

TEST_F(Fundos, OPrimeiroFundoEUmDosCincoPrimeirosNuncaACantina) {
    std::set<int> vistos;
    for (uint64_t semente = 0; semente < 200; ++semente) {
        ReiniciaEstadoDoProcesso();
        platform::Random::SeedAll(semente);
        Engine().LoadSceneNow("Vazia");
        Cenarios& c = Cria();
        vistos.insert(c.IndexCenario());
        ASSERT_EQ(Visiveis(), 1);
        ASSERT_TRUE(fundos[static_cast<size_t>(c.IndexCenario())]->ActiveSelf());
        Engine().Destroy(c.Obj());
        Passo();
    }
    EXPECT_EQ(vistos, (std::set<int>{0, 1, 2, 3, 4}));
}

TEST_F(Fundos, DepoisDaPartidaNoLagoOMenuMostraOLago) {
    Cenarios& c = Cria();
    GameSetup::SelecionaLugar(4);
    Engine().LoadSceneNow("Jogo");
    Engine().LoadSceneNow("Outra");  // the menu: other scenes change nothing
    EXPECT_EQ(c.IndexCenario(), 4);
    EXPECT_TRUE(fundos[4]->ActiveSelf());
    EXPECT_EQ(Visiveis(), 1);
}

TEST_F(Fundos, UmSegundoConjuntoSeRemoveSemMudarOFundo) {
    Cenarios& primeiro = Cria("Fundo");
    const int antes = primeiro.IndexCenario();
    const std::vector<SceneObject*> meus = fundos;
    platform::Ref<Cenarios> copia(Cria("Copia"));
    EXPECT_FALSE(copia->Obj().ActiveSelf()) << "never seen";
    Passo();
    EXPECT_EQ(copia, nullptr) << "gone at the end of the frame";
    EXPECT_EQ(Cenarios::Instance(), &primeiro);
    EXPECT_EQ(primeiro.IndexCenario(), antes);
    EXPECT_TRUE(meus[static_cast<size_t>(antes)]->ActiveSelf());
}

}  // namespace
