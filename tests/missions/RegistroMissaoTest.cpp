#include "missions/RegistroMissao.h"

#include <gtest/gtest.h>

#include "missions/ControleMissoes.h"

TEST(RegistroMissao, CadaRegistroDoCatalogoELidoEReescritoIgual) {
    for (size_t i = 0; i < ControleMissoes::missoes.size(); ++i) {
        SCOPED_TRACE(i);
        const auto lido = LeRegistroMissao(ControleMissoes::missoes[i]);
        ASSERT_TRUE(lido.missao) << lido.erro;
        EXPECT_EQ(EscreveRegistroMissao(*lido.missao), ControleMissoes::missoes[i]);
        EXPECT_EQ(lido.missao->pontuacao, 0);
        EXPECT_FALSE(lido.missao->IsAtivo());
        // A collecting mission names in its text the kind that it counts ("plástico").
        if (lido.missao->tipo == 3) {
            std::string nome = lido.missao->tipoDeLixoObjetivo;
            if (nome == "plastico") nome = "plástico";
            EXPECT_NE(lido.missao->textoMissao.find(nome), std::string::npos);
        }
    }
}

TEST(RegistroMissao, LeOsCincoCamposComOEspacoFinalIncluido) {
    const auto papel = LeRegistroMissao("3,Colete 50 objetos de papel,50,20,papel").missao;
    ASSERT_TRUE(papel);
    EXPECT_EQ(*papel, ControleMissoesMissao(3, "Colete 50 objetos de papel", 50, 20, "papel"));
    EXPECT_EQ(ControleMissoes::BuscaNovaMissao(5), *papel);
    const auto jogo = LeRegistroMissao("1,Complete 1 jogo,1,10, ").missao;
    ASSERT_TRUE(jogo);
    EXPECT_EQ(jogo->tipoDeLixoObjetivo, " ");
}

TEST(RegistroMissao, RecusaRegistroForaDoFormato) {
    for (const char* registro :
         {"", "1,Complete 1 jogo,1,10", "1,Complete, 1 jogo,1,10, ", "1,Complete 1 jogo,1,10,",
          "0,Nada,1,1, ", "7,Nada,1,1, ", " 1,Complete 1 jogo,1,10, ", "+1,Complete,1,10, ",
          "1,Complete 1 jogo,0,10, ", "1,Complete 1 jogo,1,-10, ", "1,,1,10, ",
          "1,Complete 1 jogo,99999999999,10, ", "3,Colete papel,50,20,PAPEL",
          "3,Colete ouro,50,20,ouro", "3,Colete papel,50,20, ", "2,Faça pontos,50,2,papel",
          "1,Complete 1 jogo,1e3,10, "}) {
        const auto lido = LeRegistroMissao(registro);
        EXPECT_FALSE(lido.missao) << '"' << registro << '"';
        EXPECT_FALSE(lido.erro.empty()) << '"' << registro << '"';
    }
}
