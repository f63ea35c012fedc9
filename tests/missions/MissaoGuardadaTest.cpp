#include "missions/MissaoGuardada.h"

#include <chrono>

#include "missions/MissoesFixture.h"
#include "platform/core/Log.h"

using namespace std::chrono_literals;
using namespace missoes_test;

namespace {

const std::string kPrimeira =
    R"({"tipo":1,"objetivo":1,"pontuacao":0,"textoMissao":"Complete 1 jogo","premio":10,)"
    R"("tipoDeLixoObjetivo":" ","ativo":0,"concluido":0})";

std::string Troca(std::string texto, const std::string& de, const std::string& para) {
    texto.replace(texto.find(de), de.size(), para);
    return texto;
}

}  // namespace

TEST(MissaoGuardada, EscreveOsOitoCamposEmOrdemELeDeVolta) {
    ControleMissoesMissao m(3, "Colete 50 objetos de plástico", 50, 20, "plastico");
    m.pontuacao = 12;
    m.ativo = 1;
    EXPECT_EQ(EscreveMissaoGuardada(m),
              R"({"tipo":3,"objetivo":50,"pontuacao":12,"textoMissao":"Colete 50 objetos de )"
              R"(plástico","premio":20,"tipoDeLixoObjetivo":"plastico","ativo":1,"concluido":0})");
    EXPECT_EQ(LeMissaoGuardada(EscreveMissaoGuardada(m)).missao, m);
    EXPECT_EQ(EscreveMissaoGuardada(*LeMissaoGuardada(kPrimeira).missao), kPrimeira);
}

TEST(MissaoGuardada, LeMembrosPorNomeEmQualquerOrdemEIgnoraOsAMais) {
    const auto m = LeMissaoGuardada(
        R"({"concluido":0,"ativo":1,"tipoDeLixoObjetivo":" ","premio":10,"textoMissao":"Complete )"
        R"(1 jogo","pontuacao":0,"objetivo":1,"tipo":1,"versao":2,"extra":[1,{"a":null}]})");
    ASSERT_TRUE(m.missao) << m.erro;
    EXPECT_TRUE(m.missao->IsAtivo());
    EXPECT_EQ(m.missao->textoMissao, "Complete 1 jogo");
}

TEST(MissaoGuardada, RecusaOQueOJogoNuncaEscreveriaDizendoPorque) {
    struct Caso {
        std::string texto;
        const char* motivo;
    };
    const Caso casos[] = {
        {"{\"tipo\":1", "não é JSON"},
        {"[1,2,3]", "não é um objeto"},
        {"\"Missao\"", "não é um objeto"},
        {Troca(kPrimeira, R"("premio":10,)", ""), "falta o campo \"premio\""},
        {Troca(kPrimeira, R"("tipo":1)", R"("tipo":"1")"), "\"tipo\" não é um número"},
        {Troca(kPrimeira, R"("ativo":0)", R"("ativo":true)"), "\"ativo\" não é um número"},
        {Troca(kPrimeira, R"("pontuacao":0)", R"("pontuacao":0.5)"), "\"pontuacao\" não é"},
        {Troca(kPrimeira, R"("objetivo":1)", R"("objetivo":4294967296)"), "\"objetivo\" não é"},
        {Troca(kPrimeira, R"("textoMissao":"Complete 1 jogo")", R"("textoMissao":7)"),
         "\"textoMissao\" não é um texto"},
        {Troca(kPrimeira, R"("tipo":1)", R"("tipo":0)"), "o tipo 0 não existe"},
        {Troca(kPrimeira, R"("tipo":1)", R"("tipo":9)"), "o tipo 9 não existe"},
        {Troca(kPrimeira, R"("objetivo":1)", R"("objetivo":-5)"), "objetivo -5 está fora"},
        {Troca(kPrimeira, R"("objetivo":1)", R"("objetivo":2000000000)"), "está fora de 1 a"},
        {Troca(kPrimeira, R"("pontuacao":0)", R"("pontuacao":-1)"), "pontuação é negativa"},
        {Troca(kPrimeira, R"("premio":10)", R"("premio":2147483647)"), "prêmio 2147483647"},
        {Troca(kPrimeira, R"("textoMissao":"Complete 1 jogo")", R"("textoMissao":"")"),
         "não tem texto"},
        {Troca(Troca(kPrimeira, R"("tipo":1)", R"("tipo":3)"), R"(" ")", R"("ouro")"),
         "tipo de lixo"},
        {Troca(kPrimeira, R"("concluido":0)", R"("concluido":1)"), "concluída sem ter começado"},
        {Troca(kPrimeira, "Complete 1 jogo", std::string(10 * 1024 * 1024, 'x')), "bytes"},
        {std::string(2000, '[') + std::string(2000, ']'), "não é JSON"},
        {Troca(kPrimeira, "Complete", "Compl\xC3"), "não é JSON"},  // cut inside a UTF-8 letter
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto.substr(0, 120));
        const auto lida = LeMissaoGuardada(c.texto);
        EXPECT_FALSE(lida.missao);
        EXPECT_NE(lida.erro.find(c.motivo), std::string::npos) << lida.erro;
    }
}

TEST_F(Missoes, MissaoGuardadaIlegivelFicaGuardadaAParteEDaLugarAMissaoDoIndice) {
    const std::string ilegivel = R"({"tipo":"1","objetivo":1})";
    store->SetString("Missao", ilegivel);
    store->SetInt("indiceMissao", 5);
    platform::Log::Capture log;
    ControleMissoes::CriaOuRecuperaMissao();
    EXPECT_EQ(Atual(), ControleMissoes::BuscaNovaMissao(5));
    EXPECT_EQ(store->GetString("MissaoIlegivel"), ilegivel);
    EXPECT_EQ(LeMissaoGuardada(Guardada()).missao, Atual());
    EXPECT_EQ(store->FindInt("indiceMissao"), 6);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines()[0].find("MissaoIlegivel"), std::string::npos);
    // Read once, set aside once: the next start restores the new mission quietly.
    log.Clear();
    ControleMissoes::CriaOuRecuperaMissao();
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(store->FindInt("indiceMissao"), 6);
}

TEST_F(Missoes, MissaoIlegivelComOPeriodoAindaCorrendoDaLugarAUmaMissaoQueJaCorre) {
    Inicia(0);
    store->SetString("Missao", "lixo");
    ControleMissoes::CriaOuRecuperaMissao();
    EXPECT_EQ(Atual().textoMissao, ControleMissoes::BuscaNovaMissao(1).textoMissao);
    EXPECT_TRUE(Atual().IsAtivo());
    EXPECT_TRUE(ControleMissoes::PontuaEVerificaMissao(TIPO::FAZER_PONTOS, 60, "", false));
    // The period itself is the one that ran: editing the file does not give a new day.
    EXPECT_EQ(Database::GeTimeStamp("cronometro_missao", {}), inicio + 24h);
}

TEST(MissaoGuardada, ProgressoEnormeDeUmArquivoEditadoNaoDaAVolta) {
    ControleMissoesMissao m(2, "Faça acima de 500 pontos", kMaxObjetivoGuardado, 12, " ");
    m.pontuacao = INT32_MAX - 10;
    EXPECT_TRUE(m.PontuaEChecaObjetivo(5000));
    EXPECT_EQ(m.pontuacao, INT32_MAX);
}
