#include "bot/Habilidade.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

TEST(Habilidade, NomesDaLinhaDeComandoDaoCadaHabilidade) {
    EXPECT_EQ(HabilidadePorNome("").nome, "crianca") << "--bot alone plays as a child";
    EXPECT_EQ(HabilidadePorNome("crianca").nome, "crianca");
    EXPECT_EQ(HabilidadePorNome("adulto").nome, "adulto");
}

TEST(Habilidade, NomeDesconhecidoDizQuaisExistem) {
    for (const char* nome : {"Crianca", "expert", "adulto "}) {
        try {
            HabilidadePorNome(nome);
            ADD_FAILURE() << "'" << nome << "' was accepted";
        } catch (const std::invalid_argument& e) {
            const std::string msg = e.what();
            EXPECT_NE(msg.find(nome), std::string::npos) << msg;
            EXPECT_NE(msg.find("--bot=crianca"), std::string::npos) << msg;
            EXPECT_NE(msg.find("--bot=adulto"), std::string::npos) << msg;
        }
    }
}

TEST(Habilidade, AdultoEhMaisRapidoPrecisoEAtentoQueACrianca) {
    const Habilidade c = HabilidadeCrianca(), a = HabilidadeAdulto();
    EXPECT_LT(a.reacaoSegundos, c.reacaoSegundos);
    EXPECT_LT(a.erroMiraPixels, c.erroMiraPixels);
    EXPECT_GT(a.velocidadeDedo, c.velocidadeDedo);
    EXPECT_LT(a.chanceConfundeOrganico, c.chanceConfundeOrganico);
    EXPECT_LT(a.chanceCestoErrado, c.chanceCestoErrado);
    EXPECT_LT(a.chanceDistracao, c.chanceDistracao);
    for (const Habilidade& h : {c, a}) {
        EXPECT_GT(h.chanceConfundeOrganico, 0) << h.nome << " never slips: no mistakes to measure";
        EXPECT_GT(h.chanceCestoErrado, 0) << h.nome;
        EXPECT_GT(h.chanceDistracao, 0) << h.nome;
    }
}
