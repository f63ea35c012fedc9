// The friend who plays along, at the end of a real "Jogo" match.
#include <gtest/gtest.h>

#include "platform/render/UiText.h"
#include "roster/ConfigTurma.h"
#include "scenes/jogo/CenaJogoFixture.h"
#include "toolkit/Notificacoes.h"

namespace cena_test {
namespace {

struct TurmaNaPartida : CenaJogo {
    void SetUp() override {
        CenaJogo::SetUp();
        ConfigBrivanos::configDev.Clear();
    }
    void TearDown() override {
        CenaJogo::TearDown();
        ConfigBrivanos::configDev.Clear();
    }
    void Termina(int acertos, int pontos) {
        runtime.reset();
        Lixo::ReiniciaEstadoCompartilhado();
        Abre();
        gm->tempoDeJogo = 0.01f;
        gm->pontos = pontos;
        gm->acertosNaPartida = acertos;
        gm->StartGame();
        Passo();
    }
};

TEST_F(TurmaNaPartida, OAmigoEscolhidoGanhaUmaEstrelaPorAcertoNaHoraEmQueAPartidaAcaba) {
    store->SetString("PersonagemSelecionado", "Belota");
    store->SetInt("BelotaPONTOS", 20);
    Termina(12, 340);
    EXPECT_EQ(store->GetInt("BelotaPONTOS"), 32);
    EXPECT_EQ(store->GetInt("BelotaRECORDETEMP"), 340);
    EXPECT_EQ(store->GetInt("RuivaldoLIBERADO"), 1);  // the group reached 30
    EXPECT_EQ(store->GetInt("Belotabelota_paleta_item_01ENTREGUE"), 1);
    EXPECT_FALSE(store->HasKey("Belotabelota_pote_pinceis_item_02ENTREGUE"));
    EXPECT_EQ(Linhas("Turma: Belota ganhou 12 estrelas (tem 32, a turma 32)"), 1);

    // Once the results are counted, the news comes one notice at a time.
    auto* avisos = Engine().FindObjectOfType<Notificacoes>();
    ASSERT_NE(avisos, nullptr);
    auto texto = [](const platform::Ref<platform::SceneObject>& painel) {
        auto* t = painel ? painel->Find("texto") : nullptr;
        return t && t->Get<platform::UiText>() ? t->Get<platform::UiText>()->text : "";
    };
    Segundos(5);
    EXPECT_EQ(texto(avisos->notifPresente), "");
    Segundos(15);
    EXPECT_EQ(texto(avisos->notifRecorde), "Você bateu seu recorde!");
    EXPECT_EQ(texto(avisos->notifPersonagem), "Você desbloqueou o Ruivaldo!");
    EXPECT_EQ(texto(avisos->notifPresente), "Belota acaba de ganhar um presente!");
}

TEST_F(TurmaNaPartida, SoEntregaCertaContaAcerto) {
    Abre();
    Passo();  // the driver starts
    ASSERT_EQ(gm->acertosNaPartida, 0);
    auto entrega = [&](LixoTipo tipo) {
        auto& obj = Engine().Instantiate(gm->lixoModelo, {0, 0, 0});
        auto& lixo = obj.GetOrThrow<Lixo>();
        lixo.SetTipo(tipo, 0);
        Passo();
        gm->ExecuteColeta(lixo, gm->cestoEsquerdo.Get());
    };
    entrega(gm->tipoEsquerdo);
    entrega(gm->tipoDireito);
    entrega(gm->tipoEsquerdo);
    EXPECT_EQ(gm->acertosNaPartida, 2);
}

}  // namespace
}  // namespace cena_test
