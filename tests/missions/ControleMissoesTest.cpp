#include "missions/ControleMissoes.h"

#include <chrono>

#include "missions/MissaoGuardada.h"
#include "missions/MissoesFixture.h"
#include "platform/core/Log.h"

using namespace std::chrono_literals;
using namespace missoes_test;

TEST_F(Missoes, PrimeiraInstalacaoEntregaORegistroZeroEGuardaOIndiceUm) {
    ControleMissoes::CriaOuRecuperaMissao();
    EXPECT_EQ(Atual().textoMissao, "Complete 1 jogo");
    EXPECT_EQ(Atual().premio, 10);
    EXPECT_EQ(Guardada(),
              R"({"tipo":1,"objetivo":1,"pontuacao":0,"textoMissao":"Complete 1 jogo","premio":10,)"
              R"("tipoDeLixoObjetivo":" ","ativo":0,"concluido":0})");
    EXPECT_EQ(store->FindInt("indiceMissao"), 1);
    EXPECT_EQ(store->flushes, 1);
}

TEST_F(Missoes, DepoisDoRegistro32VemOZeroSemFim) {
    Inicia(32);
    EXPECT_EQ(Atual().textoMissao, "Colete 1000 objetos de plástico");
    EXPECT_EQ(store->FindInt("indiceMissao"), 0);
    Passa(24h);
    ControleMissoes::CriaOuRecuperaMissao();
    EXPECT_EQ(Atual(), ControleMissoes::BuscaNovaMissao(0));
    EXPECT_EQ(store->FindInt("indiceMissao"), 1);
}

TEST_F(Missoes, UmEventoContaSoParaUmaMissaoEmAndamentoDoMesmoTipo) {
    struct Caso {
        const char* nome;
        int registro;
        bool inicia;
        TIPO tipo;
        int pontos;
        const char* lixo;
        bool organico;
        int progresso;  // after the event
        bool guarda;
    };
    const Caso casos[] = {
        {"outro tipo", 5, true, TIPO::FAZER_PONTOS, 10, "", false, 0, false},
        {"não iniciada", 5, false, TIPO::COLETAR_OBJETOS_TIPO, 1, "PAPEL", false, 0, false},
        {"papel conta PAPEL", 5, true, TIPO::COLETAR_OBJETOS_TIPO, 1, "PAPEL", false, 1, true},
        {"papel ignora VIDRO", 5, true, TIPO::COLETAR_OBJETOS_TIPO, 1, "VIDRO", false, 0, true},
        {"plastico conta PLASTICO", 8, true, TIPO::COLETAR_OBJETOS_TIPO, 1, "PLASTICO", false, 1,
         true},
        {"sem lixo ignora partida com explosão", 2, true, TIPO::COMPLETAR_JOGOS_SEM_LIXO, 1, "",
         true, 0, true},
        {"jogos conta partida com explosão", 9, true, TIPO::COMPLETAR_JOGOS, 1, "", true, 1, true},
        {"pontos somam os pontos do evento", 19, true, TIPO::FAZER_PONTOS, 25, "", false, 25, true},
        {"combos em uma jogada só na memória", 13, true, TIPO::FAZER_COMBOS_NO_JOGO, 1, "", false,
         1, false},
        {"combos guardados", 12, true, TIPO::FAZER_COMBOS, 1, "", false, 1, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        ControleMissoes::ReiniciaEstado();
        store->SetString("cronometro_missao", "0");
        store->SetString("Missao", "");
        store->SetInt("indiceMissao", c.registro);
        ControleMissoes::CriaOuRecuperaMissao();
        if (c.inicia) ControleMissoes::IniciaMissao(cronometro);
        const std::string antes = Guardada();
        const int flushes = store->flushes;

        EXPECT_FALSE(ControleMissoes::PontuaEVerificaMissao(c.tipo, c.pontos, c.lixo, c.organico));
        EXPECT_EQ(Atual().pontuacao, c.progresso);
        const auto guardada = LeMissaoGuardada(Guardada()).missao;
        ASSERT_TRUE(guardada);
        if (c.guarda)
            EXPECT_EQ(*guardada, Atual());
        else
            EXPECT_EQ(Guardada(), antes);
        EXPECT_EQ(store->flushes, flushes);  // progress is not flushed on every event
    }
}

TEST_F(Missoes, ObjetivoDe50CompletaEmExatamente50UmaVezSo) {
    Inicia(1);  // "Faça acima de 50 pontos"
    EXPECT_FALSE(ControleMissoes::PontuaEVerificaMissao(TIPO::FAZER_PONTOS, 49, {}, false));
    const int flushes = store->flushes;
    EXPECT_TRUE(ControleMissoes::PontuaEVerificaMissao(TIPO::FAZER_PONTOS, 1, {}, false));
    EXPECT_TRUE(Atual().IsConcluido());
    EXPECT_EQ(Atual().pontuacao, 50);
    EXPECT_EQ(store->flushes, flushes + 1);
    EXPECT_EQ(LeMissaoGuardada(Guardada()).missao->concluido, 1);

    EXPECT_FALSE(ControleMissoes::PontuaEVerificaMissao(TIPO::FAZER_PONTOS, 30, {}, false));
    EXPECT_EQ(Atual().pontuacao, 50);
    // Not even after a restore while the period runs: the completed mission stays current.
    ControleMissoes::CriaOuRecuperaMissao();
    EXPECT_FALSE(ControleMissoes::PontuaEVerificaMissao(TIPO::FAZER_PONTOS, 30, {}, false));
    EXPECT_TRUE(Atual().IsConcluido());
}

TEST_F(Missoes, SemLixoContaAProximaPartidaLimpaDepoisDeUmaComExplosao) {
    Inicia(2);
    EXPECT_FALSE(
        ControleMissoes::PontuaEVerificaMissao(TIPO::COMPLETAR_JOGOS_SEM_LIXO, 1, "", true));
    EXPECT_TRUE(
        ControleMissoes::PontuaEVerificaMissao(TIPO::COMPLETAR_JOGOS_SEM_LIXO, 1, "", false));
}

TEST_F(Missoes, CombosEmUmaJogadaVoltamAZeroACadaRestauracaoMasAConclusaoFicaGuardada) {
    Inicia(4);  // two combos in one match
    EXPECT_FALSE(ControleMissoes::PontuaEVerificaMissao(TIPO::FAZER_COMBOS_NO_JOGO, 1, "", false));
    ControleMissoes::CriaOuRecuperaMissao();  // back on the map
    EXPECT_EQ(Atual().pontuacao, 0);
    EXPECT_FALSE(ControleMissoes::PontuaEVerificaMissao(TIPO::FAZER_COMBOS_NO_JOGO, 1, "", false));
    EXPECT_TRUE(ControleMissoes::PontuaEVerificaMissao(TIPO::FAZER_COMBOS_NO_JOGO, 1, "", false));
    ControleMissoes::CriaOuRecuperaMissao();
    EXPECT_TRUE(Atual().IsConcluido());
    EXPECT_EQ(Atual().pontuacao, 2);
}

TEST_F(Missoes, IniciarGuardaOFimDoPeriodoEAMissaoAtivaNaHora) {
    ControleMissoes::CriaOuRecuperaMissao();
    const int flushes = store->flushes;
    ControleMissoes::IniciaMissao(cronometro);
    EXPECT_EQ(cronometro.chave, "cronometro_missao");
    EXPECT_EQ(Database::GeTimeStamp("cronometro_missao", {}), inicio + 24h);
    EXPECT_TRUE(Atual().IsAtivo());
    EXPECT_EQ(LeMissaoGuardada(Guardada()).missao->ativo, 1);
    EXPECT_EQ(store->flushes, flushes + 1);
    EXPECT_TRUE(Cronometro::IsTempoAtivo("cronometro_missao"));
}

TEST_F(Missoes, IniciarComOPeriodoAindaCorrendoDeixaAMissaoEsperando) {
    Database::SeTimeStamp("cronometro_missao", inicio + 3h);
    ControleMissoes::CriaOuRecuperaMissao();
    ControleMissoes::IniciaMissao(cronometro);
    EXPECT_FALSE(Atual().IsAtivo());
    EXPECT_EQ(Database::GeTimeStamp("cronometro_missao", {}), inicio + 3h);
}

TEST_F(Missoes, MissaoIniciadaCujoPeriodoAcabouESubstituidaSemPremio) {
    store->SetInt("Moedas", 7);
    Inicia(9);  // "Complete 5 jogos"
    ControleMissoes::PontuaEVerificaMissao(TIPO::COMPLETAR_JOGOS, 1, "", false);
    Passa(23h + 59min);
    ControleMissoes::CriaOuRecuperaMissao();
    EXPECT_EQ(Atual().textoMissao, "Complete 5 jogos");
    EXPECT_EQ(Atual().pontuacao, 1);
    Passa(1min);
    ControleMissoes::CriaOuRecuperaMissao();
    EXPECT_EQ(Atual(), ControleMissoes::BuscaNovaMissao(10));
    EXPECT_FALSE(Atual().IsAtivo());
    EXPECT_EQ(Database::GetMoedas(), 7);
}

TEST_F(Missoes, MissaoEmAndamentoContaMesmoDepoisDoFimDoPeriodoAteARestauracao) {
    Inicia(0);
    Passa(25h);
    EXPECT_TRUE(ControleMissoes::PontuaEVerificaMissao(TIPO::COMPLETAR_JOGOS, 1, "", false));
}

TEST_F(Missoes, MissaoQueEsperaContinuaAtualPorQualquerTempo) {
    ControleMissoes::CriaOuRecuperaMissao();
    Passa(24h * 400);
    ControleMissoes::ReiniciaEstado();  // the game opened again a year later
    ControleMissoes::CriaOuRecuperaMissao();
    EXPECT_EQ(Atual(), ControleMissoes::BuscaNovaMissao(0));
    EXPECT_EQ(store->FindInt("indiceMissao"), 1);
}

TEST_F(Missoes, IndiceGuardadoForaDoCatalogoVoltaParaEleComUmAviso) {
    struct Caso {
        int guardado;
        int entregue;
    };
    for (Caso c : {Caso{-1, 32}, Caso{33, 0}, Caso{40, 7}, Caso{INT32_MIN, 31}}) {
        SCOPED_TRACE(c.guardado);
        store->SetString("Missao", "");
        store->SetInt("indiceMissao", c.guardado);
        platform::Log::Capture log;
        ControleMissoes::CriaOuRecuperaMissao();
        EXPECT_EQ(Atual(), ControleMissoes::BuscaNovaMissao(c.entregue));
        EXPECT_EQ(store->FindInt("indiceMissao"), (c.entregue + 1) % 33);
        EXPECT_EQ(log.Lines().size(), 1u);
    }
}
