#include "scenes/jogo/JogoResultados.h"

#include <gtest/gtest.h>

#include "match/Pontuacao.h"
#include "platform/audio/SoundPlayer.h"
#include "platform/core/Engine.h"
#include "platform/render/Canvas.h"
#include "platform/render/UiText.h"
#include "toolkit/PauseAudios.h"

using platform::Engine;
using platform::SceneObject;

namespace {

struct JogoResultadosTest : ::testing::Test {
    Engine engine;
    Pontuacao* painel = nullptr;
    void SetUp() override {
        engine.RegisterScene("Jogo", [this](platform::Scene& cena) {
            auto& canvas = cena.Create("MainCanvas");
            canvas.Add<platform::Canvas>();
            painel = &BuildResultados(cena, canvas);
        });
        engine.LoadSceneNow("Jogo");
    }
    void TearDown() override { PauseAudios::PauseOrStartAll(false); }
    void Passa(double segundos) {
        for (int i = 0; i < int(segundos / 0.05 + 0.5); ++i) engine.Frame(0.05);
    }
};

}  // namespace

TEST_F(JogoResultadosTest, PainelComecaEscondidoComTodosOsTextosLigados) {
    EXPECT_FALSE(painel->Obj().ActiveSelf());
    for (auto* t : {&painel->txtPreviousRecord, &painel->txtRecord, &painel->txtPontuacaoJogo,
                    &painel->txtMoedas, &painel->txtTotalMoedas, &painel->txtEducacional})
        EXPECT_TRUE(*t);
    EXPECT_EQ(painel->txtRecord->text, "Recorde");
    EXPECT_TRUE(painel->Obj().Find("Botoes"));
    ASSERT_TRUE(painel->Obj().Get<platform::SoundPlayer>());
    EXPECT_TRUE(painel->Obj().Get<platform::SoundPlayer>()->Clip());
}

TEST_F(JogoResultadosTest, NovoRecordeEscondeOAnteriorEOsContadoresChegamAoFim) {
    painel->Obj().SetActive(true);
    painel->SetTextRecord(true);
    EXPECT_FALSE(painel->txtPreviousRecord->Obj().ActiveSelf());
    EXPECT_EQ(painel->txtRecord->text, "Novo Recorde");
    painel->SetPontuacaoJogo(25);
    painel->SetTextMoedasPartida(22);
    painel->SetTextTotalMoedas(140);
    EXPECT_EQ(painel->txtMoedas->text, " + 0");
    Passa(0.5);
    EXPECT_EQ(painel->txtMoedas->text, " + 11");
    Passa(0.6);
    EXPECT_EQ(painel->txtPontuacaoJogo->text, "25");
    EXPECT_EQ(painel->txtMoedas->text, " + 22");
    EXPECT_EQ(painel->txtTotalMoedas->text, "140");
}

TEST_F(JogoResultadosTest, RecordeNaoBatidoMostraONumeroAnterior) {
    painel->Obj().SetActive(true);
    painel->SetTextPreviousRecord(90);
    painel->SetTextRecord(false);
    EXPECT_TRUE(painel->txtPreviousRecord->Obj().ActiveSelf());
    EXPECT_EQ(painel->txtPreviousRecord->text, "90");
    EXPECT_EQ(painel->txtRecord->text, "Recorde");
}

TEST_F(JogoResultadosTest, TiqueTocaACadaPassoMenosComOSomDesligado) {
    painel->Obj().SetActive(true);
    auto* som = painel->Obj().Get<platform::SoundPlayer>();
    painel->PlayAudioPontuacao();
    EXPECT_TRUE(som->IsPlaying());
    som->Stop();
    PauseAudios::PauseOrStartAll(true);
    painel->PlayAudioPontuacao();
    EXPECT_FALSE(som->IsPlaying());
}
