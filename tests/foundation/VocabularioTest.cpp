#include "foundation/Vocabulario.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The names and values are saved data and mission records: pin every list exactly, in order.
template <class E>
std::vector<std::pair<std::string, int>> Lista() {
    std::vector<std::pair<std::string, int>> out;
    for (const auto& m : Members<E>()) out.emplace_back(ToString(m.valor), ToInt(m.valor));
    return out;
}

using L = std::vector<std::pair<std::string, int>>;

}  // namespace

TEST(Vocabulario, CadaEnumeracaoTemSeusMembrosNaOrdemDeclaradaComNomesEValores) {
    EXPECT_EQ(Lista<LixoTipo>(),
              (L{{"PLASTICO", 0}, {"PAPEL", 1}, {"METAL", 2}, {"VIDRO", 3}, {"ORGANICO", 4}}));
    EXPECT_EQ(Lista<ItemTipo>(), (L{{"PULA", 0},
                                    {"BOLHA", 1},
                                    {"LUNAR", 2},
                                    {"CONGELANTE", 3},
                                    {"DOBRO", 4},
                                    {"GIGANTE", 5},
                                    {"NORVINA", 6},
                                    {"BELOTA", 7},
                                    {"TAVICO", 8},
                                    {"RUIVALDO", 9},
                                    {"BIBO", 10},
                                    {"RUTERO", 11},
                                    {"QUINZO", 12}}));
    EXPECT_EQ(Lista<ItemStatus>(), (L{{"DISPONIVEL", 0}, {"ADQUIRIDO", 1}, {"SELECIONADO", 2}}));
    EXPECT_EQ(Lista<ControleMissoesTipoMissao>(), (L{{"COMPLETAR_JOGOS", 1},
                                                     {"COMPLETAR_JOGOS_SEM_LIXO", 4},
                                                     {"FAZER_PONTOS", 2},
                                                     {"COLETAR_OBJETOS_TIPO", 3},
                                                     {"FAZER_COMBOS", 5},
                                                     {"FAZER_COMBOS_NO_JOGO", 6}}));
    EXPECT_EQ(Lista<PersonagensNome>(), (L{{"RUIVALDO", 0},
                                           {"RUTERO", 1},
                                           {"BIBO", 2},
                                           {"NORVINA", 3},
                                           {"BELOTA", 4},
                                           {"TAVICO", 5},
                                           {"QUINZO", 6}}));
    EXPECT_EQ(Lista<PersonagensLado>(), (L{{"DIREITO", 0}, {"ESQUERDO", 1}}));
    EXPECT_EQ(Lista<PersonagensAnimacao>(), (L{{"ENTRAR", 0}, {"SAIR", 1}, {"COLETA", 2}}));
    EXPECT_EQ(Lista<EnumPersonagem>(), (L{{"Tavico", 0},
                                          {"Belota", 1},
                                          {"Ruivaldo", 2},
                                          {"Bibo", 3},
                                          {"Norvina", 4},
                                          {"Quinzo", 5},
                                          {"Rutero", 6}}));
    EXPECT_EQ(Lista<CenariosNome>(), (L{{"BOSQUE", 0},
                                        {"PARQUE", 1},
                                        {"ESTACIONAMENTO", 2},
                                        {"FONTE", 3},
                                        {"LAGO", 4},
                                        {"CANTINA", 5}}));
    EXPECT_EQ(Lista<GameManagerMecanica>(), (L{{"LANCAMENTO", 0}, {"COLETA", 1}}));
    EXPECT_EQ(Lista<CronometroEscala>(), (L{{"HORAS", 0}, {"MINUTOS", 1}, {"SEGUNDOS", 2}}));
    EXPECT_EQ(Lista<AcaoBotaoNomes>(), (L{{"VOLTAR", 0}, {"LOJA", 1}}));
    EXPECT_EQ(Lista<GravityX>(), (L{{"LEFT", -1}, {"CENTER", 0}, {"RIGHT", 1}}));
    EXPECT_EQ(Lista<GravityY>(), (L{{"BOTTOM", -1}, {"TOP", 1}, {"CENTER", 0}}));
    EXPECT_EQ(Lista<ScaleComponentAspectRatio>(), (L{{"_16x10", 160},
                                                     {"_16x9", 178},
                                                     {"_5x4", 125},
                                                     {"_4x3", 133},
                                                     {"_3x2", 150},
                                                     {"_1x1", 100}}));
}

TEST(Vocabulario, NomeVoltaAoMembroSoComAGrafiaExata) {
    EXPECT_EQ(FromString<ItemTipo>("TAVICO"), ItemTipo::TAVICO);
    EXPECT_EQ(FromString<EnumPersonagem>("Tavico"), EnumPersonagem::Tavico);
    EXPECT_FALSE(FromString<ItemTipo>("Tavico"));  // never mixed up
    EXPECT_FALSE(FromString<EnumPersonagem>("TAVICO"));
    EXPECT_FALSE(FromString<ItemStatus>(" ADQUIRIDO"));
    EXPECT_FALSE(FromString<LixoTipo>(""));
    EXPECT_EQ(FromString<GravityY>("CENTER"), GravityY::CENTER);
}

TEST(Vocabulario, ValorForaDaListaViraONumeroENaoEMembro) {
    ControleMissoesTipoMissao nunca{};  // a field nobody set holds 0, which no mission kind is
    EXPECT_EQ(ToString(nunca), "0");
    EXPECT_FALSE(IsMember(nunca));
    EXPECT_TRUE(IsMember(ControleMissoesTipoMissao::COMPLETAR_JOGOS_SEM_LIXO));
    EXPECT_EQ(ToString(static_cast<ItemTipo>(-3)), "-3");
}

TEST(Vocabulario, NomeEmMinusculasDoLixoOrganicoNaoCasaComNenhumaMissao) {
    EXPECT_EQ(ToLowerAscii(ToString(LixoTipo::PLASTICO)), "plastico");
    EXPECT_EQ(ToLowerAscii(ToString(LixoTipo::ORGANICO)), "organico");
    for (const char* missao : {"plastico", "papel", "metal", "vidro"})
        EXPECT_NE(ToLowerAscii(ToString(LixoTipo::ORGANICO)), missao);
    EXPECT_EQ(ToLowerAscii("ÁGUA Já"), "Água já");  // only A to Z change
}
