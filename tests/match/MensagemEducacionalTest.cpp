#include "match/MensagemEducacional.h"

#include <gtest/gtest.h>

#include "foundation/Database.h"
#include "platform/store/MemoryStore.h"

using platform::MemoryStore;
using platform::PreferenceStore;

namespace {

class MensagemEducacionalTest : public ::testing::Test {
  protected:
    void SetUp() override { PreferenceStore::SetCurrent(std::make_shared<MemoryStore>()); }
    void TearDown() override { PreferenceStore::SetCurrent(nullptr); }
};

}  // namespace

TEST_F(MensagemEducacionalTest, ListaTemAsMensagensComAsExcecoesDePontuacao) {
    const auto& m = MensagemEducacional::mensagens();
    ASSERT_EQ(m.size(), 43u);
    EXPECT_EQ(m[0], "O lixo jogado nas ruas pode entupir os bueiros, causando enchentes.");
    EXPECT_EQ(m[11], "Produtos com selos \"verdes\" são de indústrias que respeitam a Natureza.");
    EXPECT_EQ(m[25],
              "50 kg de papel reciclado evitam o corte de uma árvore de eucalipto de 6 anos");
    EXPECT_EQ(m[33],
              "É importante separar o lixo reciclável em materiais: papéis, vidros, plásticos e "
              "metais.");
    EXPECT_EQ(m[42], "Reciclar é aproveitar novamente materiais que vão para o lixo.");
    for (size_t i = 0; i < m.size(); ++i) {
        if (i == 25) continue;
        EXPECT_EQ(m[i].back(), '.') << "message " << i;
    }
}

TEST_F(MensagemEducacionalTest, CadaPartidaMostraAProximaEA44aVoltaParaAPrimeira) {
    const auto& m = MensagemEducacional::mensagens();
    for (int partida = 0; partida < 43; ++partida) {
        EXPECT_EQ(MensagemEducacional::GetMensagem(), m[partida]);
        EXPECT_EQ(Database::GetIndiceMensagem(), (partida + 1) % 43);
    }
    EXPECT_EQ(MensagemEducacional::GetMensagem(), m[0]);
}

TEST_F(MensagemEducacionalTest, IndiceAdulteradoCaiNaListaEGuardaUmValorValido) {
    const auto& m = MensagemEducacional::mensagens();
    struct Caso {
        int guardado;
        int mostrada;
        int proximo;
    };
    for (Caso c : {Caso{50, 7, 8}, Caso{-1, 42, 0}, Caso{-44, 42, 0}, Caso{42, 42, 0}}) {
        Database::SetIndiceMensagem(c.guardado);
        EXPECT_EQ(MensagemEducacional::GetMensagem(), m[c.mostrada]) << c.guardado;
        EXPECT_EQ(Database::GetIndiceMensagem(), c.proximo) << c.guardado;
    }
}
