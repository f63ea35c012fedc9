#include "match/GameManager.h"

#include <gtest/gtest.h>

#include <set>

#include "PartidaFixture.h"
#include "match/ParedeLimite.h"
#include "match/Relogio.h"
#include "platform/physics/BoxShape.h"
#include "platform/render/SpriteDisplay.h"

namespace partida_test {
namespace {

using Driver = Partida;

// Whatever the phone's shape, the walls stand just outside what the camera shows (an item that
// leaves the screen meets one; none stands in view), the side walls rise from the bottom edge
// past the top, and the driver's touch box covers the whole screen.
TEST_F(Driver, ParedesFicamLogoForaDaTelaEmQualquerFormatoEAToqueCobreATela) {
    for (const Vec2 tela : {Vec2{1280, 800}, Vec2{1024, 768}, Vec2{2340, 1080}, Vec2{800, 480}}) {
        SCOPED_TRACE(std::to_string(int(tela.x)) + "x" + std::to_string(int(tela.y)));
        engine.SetScreenSize(tela);
        Monta();
        const float h = 10, w = h * tela.x / tela.y;  // the camera shows 10 units of height
        EXPECT_NEAR(gm->GetScreenWidth(), w, 1e-4f);
        EXPECT_NEAR(gm->GetScreenHeight(), h, 1e-4f);
        const Vec2 caixa = gm->Obj().GetOrThrow<platform::BoxShape>().size;
        EXPECT_GE(caixa.x, w - 1e-4f);
        EXPECT_GE(caixa.y, h - 1e-4f);
        const auto paredes = pecas.paredes->GetAll<platform::BoxShape>();
        ASSERT_EQ(paredes.size(), 3u);
        const Vec2 base = pecas.paredes->Position().XY();
        auto borda = [&](const platform::BoxShape* p, float lado, bool x) {
            const Vec2 centro = base + p->offset;
            return (x ? centro.x : centro.y) + lado * (x ? p->size.x : p->size.y) / 2;
        };
        const float esquerda = borda(paredes[0], +1, true), direita = borda(paredes[1], -1, true);
        EXPECT_LE(esquerda, -w / 2 + 1e-4f) << "the left wall stands in view";
        EXPECT_LE(w / 2 - 1e-4f, direita) << "the right wall stands in view";
        EXPECT_LT(-w / 2 - esquerda, w) << "the left wall is far from the edge";
        EXPECT_LT(direita - w / 2, w) << "the right wall is far from the edge";
        EXPECT_NEAR(borda(paredes[0], -1, false), -h / 2, 1e-3f) << "rises from the bottom edge";
        EXPECT_GT(borda(paredes[0], +1, false), h / 2) << "reaches past the top";
        EXPECT_LE(borda(paredes[2], +1, false), -h / 2 + 1e-4f) << "the bottom wall stands in view";
        EXPECT_FALSE(gm->startGame);
        EXPECT_TRUE(Itens().empty()) << "nothing flies before the tutorial hands over";
    }
}

TEST_F(Driver, AMedidaDaTelaNaoDependeDaVistaDaCamera) {
    Monta();
    platform::Camera::Main()->Obj().localPosition = {0, -2, 0};
    EXPECT_FLOAT_EQ(gm->GetScreenHeight(), 10);
    EXPECT_FLOAT_EQ(gm->GetScreenWidth(), 16);
}

TEST_F(Driver, UmTracoTerminaQuandoODedoSobeMesmoAbaixoDaVistaDeLancamento) {
    // The camera on its way up from the start view: the lowest two units of the screen lie
    // below the launching view. Two strokes there, one item each, are two single locks.
    MontaEComeca();
    ASSERT_TRUE(EsperaItens(2));
    auto itens = Itens();
    Vista({0, -2});
    Coloca(itens[0], {-3, -1});
    Coloca(itens[1], {3, -1});
    for (auto* alvo : itens) {
        const Vec2 x = Onde(alvo);
        Aperta({x.x - 2, -6.5f});
        Move(x);
        Move({x.x + 2, -6.5f});
        Solta({x.x + 2, -6.5f});
        EXPECT_FALSE(Lixo::lastInCombo) << "the stroke ended with the finger";
    }
    EXPECT_TRUE(itens[0]->lixoTravado && itens[1]->lixoTravado);
    EXPECT_EQ(Linhas("LifeTime: "), 0) << "no combo across two strokes";
    EXPECT_EQ(engine.Find("NumeroCombo"), nullptr);
    EXPECT_EQ(gm->GetPontos(), 2);
}

TEST_F(Driver, UmTracoQueComecaForaDeTudoAindaTerminaAoSoltar) {
    // A press that lands on nothing the pointer can take (a button of the HUD, the edge of the
    // glass) still ends its stroke when the finger lifts.
    MontaEComeca();
    ASSERT_TRUE(EsperaItens(2));
    auto itens = Itens();
    Coloca(itens[0], {-3, 1});
    Coloca(itens[1], {3, 1});
    gm->Obj().GetOrThrow<platform::BoxShape>().SetEnabled(false);
    Passo();
    Aperta({-6, 1});
    Move({-3, 1});
    Solta({-6, 1});
    EXPECT_TRUE(itens[0]->lixoTravado);
    EXPECT_FALSE(Lixo::lastInCombo);
}

TEST_F(Driver, OsItensSobemDeBaixoDaTelaMesmoComACameraNumaVistaMaisBaixa) {
    // The same seed launched with the camera at the launching view and two units lower: the
    // lower start is below the screen's bottom edge and the flight reaches the same height.
    float topo[2] = {};
    for (int caso = 0; caso < 2; ++caso) {
        const float vista = caso == 0 ? 0.f : -2.f;
        SCOPED_TRACE(vista);
        Lixo::ReiniciaEstadoCompartilhado();
        platform::Random::Seed(7);
        Monta();
        Vista({0, vista});
        gm->StartGame();
        Passo();
        auto itens = Itens();
        ASSERT_FALSE(itens.empty());
        Lixo* primeiro = itens[0];
        const auto desenho = primeiro->Obj().GetOrThrow<platform::SpriteDisplay>().WorldBounds();
        EXPECT_LE(desenho.y + desenho.h, vista - 5)
            << "the whole item is below the visible bottom edge when first drawn";
        platform::Ref<Lixo> item = primeiro;
        for (int i = 0; i < 200 && item; ++i) {
            topo[caso] = std::max(topo[caso], Onde(item.Get()).y);
            Passo();
        }
    }
    EXPECT_NEAR(topo[1], topo[0], 0.1f);
}

TEST_F(Driver, QuandoAColetaComecaCadaItemPresoFicaInteiroNaTelaEAbaixoDoHud) {
    MontaEComeca();
    ASSERT_TRUE(EsperaItens(2));
    auto itens = Itens();
    const platform::Rect area = gm->areaDeColeta;
    ASSERT_GT(area.w, 0);
    EXPECT_LT(area.y + area.h, 5 - 1.2f) << "the HUD's band is left out";
    // One item locked in the top-right corner, half off the screen and under the time bar's
    // band; the other well inside.
    Coloca(itens[0], {7.6f, 4.9f});
    Coloca(itens[1], {-2, 0});
    itens[0]->TravaLixo();
    itens[1]->TravaLixo();
    ASSERT_TRUE(gm->IsMecanicaColeta());
    Segundos(1);
    const auto desenho = itens[0]->Obj().GetOrThrow<platform::SpriteDisplay>().WorldBounds();
    EXPECT_GE(desenho.x, area.x - 0.01f);
    EXPECT_LE(desenho.x + desenho.w, area.x + area.w + 0.01f);
    EXPECT_LE(desenho.y + desenho.h, area.y + area.h + 0.01f);
    EXPECT_GE(desenho.y, area.y - 0.01f);
    EXPECT_EQ(Onde(itens[1]), (Vec2{-2, 0})) << "an item in reach stays where it was locked";
    ASSERT_TRUE(itens[0]->relogio);
    EXPECT_TRUE(platform::Rect(desenho).Contains(itens[0]->relogio->Obj().Position().XY()))
        << "the clock goes with its item";
}

TEST_F(Driver, UmToqueNoItemQueDeslizaParaOndeEleEsta) {
    MontaEComeca();
    ASSERT_TRUE(EsperaItens(2));
    auto itens = Itens();
    Coloca(itens[0], {7.6f, 4.9f});
    Coloca(itens[1], {-2, 0});
    itens[0]->TravaLixo();
    itens[1]->TravaLixo();
    Passo(3);
    const Vec2 pego = Onde(itens[0]);
    ASSERT_NE(pego, (Vec2{7.6f, 4.9f})) << "the glide has begun";
    Aperta(pego);
    Passo(10);
    EXPECT_EQ(Onde(itens[0]), pego) << "the finger holds it; the glide gave way";
    Solta(pego);
}

TEST_F(Driver, ODedoQueSobeDepoisDoFimNaoMudaOPlacarQueOsResultadosGuardaram) {
    MontaEComeca();
    auto itens = Itens();
    ASSERT_TRUE(EsperaItens(2));
    itens = Itens();
    Coloca(itens[0], {-3, 1});
    Coloca(itens[1], {3, 1});
    Aperta({-6, 1});
    Move({-3, 1});  // one lock; the stroke goes on
    ASSERT_EQ(gm->GetPontos(), 1);
    gm->FinalizaJogo();
    Move({3, 1});
    Solta({6, 1});
    EXPECT_EQ(gm->GetPontos(), 1) << "no lock and no combo after the end";
    EXPECT_EQ(Linhas("Você fez 1 pontos nessa partida!"), 1);
}

TEST_F(Driver, AParteOrganicaDaOndaSegueAProbabilidadeDoNivel) {
    struct Caso {
        int probabilidade;
        bool esperaOrganico, esperaReciclavel;
    };
    for (const Caso c : {Caso{0, false, true}, Caso{100, true, false}}) {
        SCOPED_TRACE(c.probabilidade);
        int organicos = 0, reciclaveis = 0;
        Lixo::ReiniciaEstadoCompartilhado();
        ajusta = [&](GameManager& g) {
            g.probabilidadeOrganicoN1 = c.probabilidade;
            g.lixosPorDisparoN1 = 5;
        };
        Monta();
        auto lixo = platform::Ref<Lixo>();
        for (int i = 0; i < 40; ++i) {
            auto& obj = engine.Instantiate(gm->lixoModelo, {0, 0, 0});
            auto& l = obj.GetOrThrow<Lixo>();
            gm->LixoSetup(l);
            (l.GetTipo() == LixoTipo::ORGANICO ? organicos : reciclaveis) += 1;
            if (l.GetTipo() != LixoTipo::ORGANICO) {
                EXPECT_TRUE(l.GetTipo() == LixoTipo::PLASTICO || l.GetTipo() == LixoTipo::VIDRO);
                EXPECT_FLOAT_EQ(l.lifeTime, 7);
            }
            engine.Destroy(obj);
        }
        EXPECT_EQ(organicos > 0, c.esperaOrganico);
        EXPECT_EQ(reciclaveis > 0, c.esperaReciclavel);
    }
}

TEST_F(Driver, PoderDobroPoeDoisNItensComCargaN) {
    poderes = {ItemTipo::DOBRO};
    ajusta = [](GameManager& g) { g.lixosPorDisparoN1 = 3; };
    MontaEComeca();
    ASSERT_TRUE(EsperaItens(6));
    EXPECT_EQ(Itens().size(), 6u);
    EXPECT_EQ(gm->GetCarga(), 0);
}

// The first item of a match as it leaves the launch line, with or without a power: the same
// seed draws the same place, so each power shows as a ratio to the plain launch.
struct Lancamento {
    Vec2 velocidade;
    float gravidade = 0, escala = 0;
    Vec2 toque;
};

Lancamento PrimeiroLancamento(Partida& p, std::set<ItemTipo> poderes) {
    p.poderes = std::move(poderes);
    platform::Random::Seed(7);
    p.MontaEComeca();
    Lancamento l;
    if (!p.EsperaItens(1)) return l;
    auto& item = p.Itens()[0]->Obj();
    l.velocidade = item.GetOrThrow<platform::Body>().Velocity();
    l.gravidade = item.GetOrThrow<platform::Body>().GravityScale();
    l.escala = item.localScale.x;
    l.toque = item.GetOrThrow<platform::BoxShape>().WorldBox().halfExtents;
    return l;
}

TEST_F(Driver, PoderesLunarEGiganteMudamOLancamentoComoPrometem) {
    ajusta = [](GameManager& g) { g.lixosPorDisparoN1 = 1; };
    const Lancamento normal = PrimeiroLancamento(*this, {});
    const Lancamento lunar = PrimeiroLancamento(*this, {ItemTipo::LUNAR});
    const Lancamento gigante = PrimeiroLancamento(*this, {ItemTipo::GIGANTE});
    ASSERT_GT(normal.escala, 0);
    // The moon: a quarter of the gravity, 0.8 of the sideways push, a gentler upward one.
    EXPECT_FLOAT_EQ(lunar.gravidade, normal.gravidade * 0.25f);
    EXPECT_NEAR(lunar.velocidade.x, normal.velocidade.x * 0.8f, 1e-4f);
    EXPECT_LT(lunar.velocidade.y, normal.velocidade.y);
    EXPECT_GT(lunar.velocidade.y, 0);
    // The giant: one and a half times the size, its touch shape with it; the flight as usual.
    EXPECT_FLOAT_EQ(gigante.escala, normal.escala * 1.5f);
    EXPECT_NEAR(gigante.toque.x, normal.toque.x * 1.5f, 1e-4f);
    EXPECT_NEAR(gigante.toque.y, normal.toque.y * 1.5f, 1e-4f);
    EXPECT_FLOAT_EQ(gigante.gravidade, normal.gravidade);
    EXPECT_NEAR(gigante.velocidade.x, normal.velocidade.x, 1e-4f);
}

TEST_F(Driver, SemIntervaloOsLancamentosRestantesSaemNoMesmoQuadro) {
    ajusta = [](GameManager& g) { g.lixosPorDisparoN1 = 4; };
    MontaEComeca();
    Passo();  // the wave starts: one launch at once, three waiting
    EXPECT_EQ(Itens().size(), 1u);
    EXPECT_EQ(gm->GetCarga(), 3);
    Passo();
    EXPECT_EQ(Itens().size(), 4u);
    EXPECT_EQ(gm->GetCarga(), 0);
}

TEST_F(Driver, ExplosaoOrganicaDestroiAOndaECancelaOsLancamentosPendentes) {
    ajusta = [](GameManager& g) {
        g.probabilidadeOrganicoN1 = 100;
        g.lixosPorDisparoN1 = 3;
        g.maxIntervaloEntreItens = 1;
        g.tempoRecriacaoMax = 0.5f;
    };
    MontaEComeca();
    ASSERT_TRUE(EsperaItens(1));
    auto* organico = Itens().front();
    Coloca(organico, {0, 0});
    ASSERT_GT(gm->GetCarga(), 0) << "the explosion must come before the last launch";
    const int pendentes = gm->GetCarga();
    Aperta({0, 0});
    Solta({0, 0});
    EXPECT_TRUE(Lixo::travouLixoOrganico);
    EXPECT_TRUE(gm->PegouOrganico());
    EXPECT_EQ(Linhas("Opss... orgânico!"), 1);
    EXPECT_TRUE(Itens().empty());
    Segundos(0.4f);  // every pending launch came due: all were dropped
    EXPECT_EQ(gm->GetCarga(), pendentes);
    EXPECT_TRUE(EsperaItens(1)) << "the next wave starts after the pause";
    EXPECT_FALSE(gm->PegouOrganico());
    EXPECT_TRUE(gm->IsMecanicaLancamento());
}

// The next wave may start while launches of an exploded wave still wait: those belong to the
// old wave and must not fly in the new one, or its count of launches left goes wrong and the
// wave never reaches the collecting phase (the match froze with items hanging in the air).
TEST_F(Driver, LancamentosPendentesDeUmaOndaExplodidaNaoEntramNaSeguinte) {
    ajusta = [](GameManager& g) {
        g.probabilidadeOrganicoN1 = 100;
        g.lixosPorDisparoN1 = 3;
        g.maxIntervaloEntreItens = 1;
        g.tempoRecriacaoMax = 0;
    };
    MontaEComeca();
    ASSERT_TRUE(EsperaItens(1));
    Coloca(Itens().front(), {0, 0});
    ASSERT_GT(gm->GetCarga(), 0) << "launches of the first wave must still be pending";
    gm->probabilidadeOrganico = 0;  // the next wave can be collected
    Aperta({0, 0});
    Solta({0, 0});
    ASSERT_TRUE(Itens().empty());
    Segundos(1.2f);  // the new wave began; every launch of both waves came due
    EXPECT_EQ(gm->GetCarga(), 0);
    ASSERT_EQ(Itens().size(), 3u) << "only the new wave's own launches fly";
    Congela(Itens());
    for (auto* l : Itens()) {
        Aperta(Onde(l));
        Solta(Onde(l));
    }
    EXPECT_TRUE(gm->IsMecanicaColeta());
}

TEST_F(Driver, OPoderCongelanteParaORelogioDaPartidaEnquantoOToqueDura) {
    poderes = {ItemTipo::CONGELANTE};
    ajusta = [](GameManager& g) { g.lixosPorDisparoN1 = 1; };
    MontaEComeca();
    ASSERT_TRUE(EsperaItens(1));
    auto* lixo = Itens().front();
    Coloca(lixo, {-2, 1});
    Aperta({-2, 1});
    Solta({-2, 1});
    ASSERT_TRUE(gm->IsMecanicaColeta());

    Aperta({-2, 1});
    const float antes = gm->tempoDeJogo;
    const float vidaAntes = lixo->lifeTime;
    Segundos(1);
    EXPECT_FLOAT_EQ(gm->tempoDeJogo, antes);
    EXPECT_FLOAT_EQ(lixo->lifeTime, vidaAntes);
    Solta({-2, 1});
    Segundos(1);
    EXPECT_LT(gm->tempoDeJogo, antes - 0.9f);
    EXPECT_LT(lixo->lifeTime, vidaAntes - 0.9f);
}

TEST_F(Driver, TempoDeJogoZeroOuNegativoTerminaNoPrimeiroPasso) {
    for (float tempo : {0.f, -5.f}) {
        SCOPED_TRACE(tempo);
        log.Clear();
        Lixo::ReiniciaEstadoCompartilhado();
        ajusta = [tempo](GameManager& g) { g.tempoDeJogo = tempo; };
        MontaEComeca();
        Passo();
        EXPECT_FALSE(gm->startGame);
        EXPECT_TRUE(Itens().empty());
        EXPECT_EQ(Linhas("Você fez 0 pontos nessa partida!"), 1);
        Segundos(2);
        EXPECT_TRUE(Itens().empty()) << "no wave after the end";
    }
}

TEST_F(Driver, OTutorialEntregaAPartidaUmSegundoDepois) {
    Monta();
    gm->FimTutorial();
    Segundos(0.96f);
    EXPECT_FALSE(gm->startGame);
    Segundos(0.06f);
    EXPECT_TRUE(gm->startGame);
    EXPECT_TRUE(EsperaItens(1));
}

TEST_F(Driver, ErrosDeConfiguracaoDizemOQueEstaErrado) {
    struct Caso {
        const char* nome;
        bool tiposIguais;
        std::function<void(GameManager&)> ajuste;
        const char* mensagem;
    };
    const Caso casos[] = {
        {"tipos iguais", true, {}, GameManager::ERRO_TIPOS_IGUAIS},
        {"onda vazia", false, [](GameManager& g) { g.lixosPorDisparoN1 = 0; },
         GameManager::ERRO_QUANTIDADE},
        {"limiares decrescentes", false,
         [](GameManager& g) {
             g.pontuacaoNivel1Para2 = 10;
             g.pontuacaoNivel2Para3 = 5;
         },
         GameManager::ERRO_NIVEIS},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        log.Clear();
        Lixo::ReiniciaEstadoCompartilhado();
        lugar = -1;
        GameSetup::SelecionaLugar(4);
        if (c.tiposIguais)
            GameSetup::Instance()->Seleciona({CenariosNome::BOSQUE, LixoTipo::METAL,
                                              LixoTipo::METAL, PersonagensNome::BIBO,
                                              PersonagensNome::RUTERO});
        ajusta = c.ajuste;
        MontaEComeca();
        Passo(3);
        EXPECT_GE(Linhas(c.mensagem), 1);
        if (!c.tiposIguais) {
            EXPECT_TRUE(Itens().empty());
        }
    }
}

TEST_F(Driver, LimiaresDecrescentesDeixamAsTabelasVazias) {
    ajusta = [](GameManager& g) {
        g.pontuacaoNivel1Para2 = 10;
        g.pontuacaoNivel2Para3 = 5;
    };
    Monta();
    EXPECT_TRUE(gm->dificuldadeNiveis.empty());
    EXPECT_TRUE(gm->configNiveis.empty());
}

}  // namespace
}  // namespace partida_test
