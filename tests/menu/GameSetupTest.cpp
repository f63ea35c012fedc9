#include "menu/GameSetup.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "foundation/Database.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/render/UiText.h"
#include "platform/store/MemoryStore.h"
#include "platform/store/PreferenceStore.h"

namespace {

struct Registro : ::testing::Test {
    std::shared_ptr<platform::MemoryStore> store = std::make_shared<platform::MemoryStore>();
    platform::Engine engine;

    void SetUp() override {
        platform::PreferenceStore::SetCurrent(store);
        GameSetup::instance.Clear();
        engine.RegisterScene("A", [](platform::Scene&) {});
        engine.RegisterScene("B", [](platform::Scene&) {});
        engine.LoadSceneNow("A");
    }
    void TearDown() override { GameSetup::instance.Clear(); }
};

TEST_F(Registro, CadaLugarEscolheSeusCestosEPersonagens) {
    using L = LixoTipo;
    using P = PersonagensNome;
    const LugarPartida esperados[] = {
        {CenariosNome::BOSQUE, L::PAPEL, L::PLASTICO, P::BIBO, P::NORVINA},
        {CenariosNome::PARQUE, L::PLASTICO, L::METAL, P::TAVICO, P::BELOTA},
        {CenariosNome::ESTACIONAMENTO, L::METAL, L::VIDRO, P::RUTERO, P::RUIVALDO},
        {CenariosNome::FONTE, L::VIDRO, L::PAPEL, P::NORVINA, P::TAVICO},
        {CenariosNome::LAGO, L::PLASTICO, L::VIDRO, P::RUIVALDO, P::BIBO},
        {CenariosNome::CANTINA, L::PAPEL, L::METAL, P::BELOTA, P::RUTERO},
    };
    for (int lugar = 0; lugar < 6; ++lugar) {
        SCOPED_TRACE(lugar);
        const auto& e = esperados[lugar];
        const GameSetup& r = GameSetup::SelecionaLugar(lugar);
        EXPECT_EQ(&r, GameSetup::Instance());
        EXPECT_EQ(r.CenarioId(), lugar);
        EXPECT_EQ(r.TipoEsquerdo(), e.tipoEsquerdo);
        EXPECT_EQ(r.TipoDireito(), e.tipoDireito);
        EXPECT_EQ(r.PersonagemEsquerdo(), e.personagemEsquerdo);
        EXPECT_EQ(r.PersonagemDireito(), e.personagemDireito);
    }
}

TEST_F(Registro, LugarForaDaListaFalhaSemMudarORegistro) {
    GameSetup::SelecionaLugar(3);
    for (int lugar : {-1, 6}) {
        EXPECT_THROW(GameSetup::SelecionaLugar(lugar), std::out_of_range);
        EXPECT_EQ(GameSetup::Instance()->CenarioId(), 3);
    }
}

TEST_F(Registro, OEscolhidoNoMapaSegueLegivelNaCenaSeguinte) {
    GameSetup::SelecionaLugar(5);
    engine.LoadSceneNow("B");
    ASSERT_NE(GameSetup::Instance(), nullptr);
    EXPECT_EQ(GameSetup::Instance()->CenarioId(), 5);
    EXPECT_EQ(GameSetup::Instance()->TipoDireito(), LixoTipo::METAL);
}

TEST_F(Registro, UmRegistroNovoNaoTomaOLugarDeUmVivo) {
    auto& primeiro = engine.Create("menu1").Add<GameSetup>();
    auto& segundo = engine.Create("menu2").Add<GameSetup>();
    EXPECT_EQ(GameSetup::Instance(), &primeiro);
    EXPECT_NE(GameSetup::Instance(), &segundo);
    EXPECT_EQ(segundo.CenarioId(), 0);
    EXPECT_EQ(segundo.TipoEsquerdo(), LixoTipo::PLASTICO);
    EXPECT_EQ(segundo.PersonagemDireito(), PersonagensNome::RUIVALDO);
    engine.LoadSceneNow("B");  // the first one's scene is gone: a later record takes over
    auto& terceiro = engine.Create("menu3").Add<GameSetup>();
    EXPECT_EQ(GameSetup::Instance(), &terceiro);
}

TEST_F(Registro, OContadorDeMoedasDoMenuMostraOSaldo) {
    Database::GanhaMoedas(37);
    auto& contador = engine.Create("lib_PontosTotal");
    auto& texto = engine.Create("Texto", &contador).Add<platform::UiText>();
    engine.Create("menu").Add<GameSetup>();
    EXPECT_EQ(texto.text, "37");
    Database::GanhaMoedas(5);
    GameSetup::Instance()->AtualizaMoedasTela();
    EXPECT_EQ(texto.text, "42");
}

}  // namespace
