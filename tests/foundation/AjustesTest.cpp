#include "foundation/Ajustes.h"

#include <gtest/gtest.h>

#include "foundation/ChavesPreferencia.h"
#include "platform/core/Log.h"
#include "platform/store/MemoryStore.h"

using platform::PreferenceStore;

namespace {

struct Guardado : platform::MemoryStore {
    bool Flush() override {
        ++flushes;
        return true;
    }
    int flushes = 0;
};

struct AjustesTest : ::testing::Test {
    std::shared_ptr<Guardado> store = std::make_shared<Guardado>();
    platform::Log::Capture log;
    void SetUp() override {
        PreferenceStore::SetCurrent(store);
        Ajustes::EsqueceAvisos();
    }
    void TearDown() override { PreferenceStore::SetCurrent(nullptr); }
};

}  // namespace

TEST_F(AjustesTest, UmJogoNovoTemSomCheioEMovimentoETextoComoDesenhados) {
    EXPECT_EQ(Ajustes::VolumeMusica(), 100);
    EXPECT_EQ(Ajustes::VolumeEfeitos(), 100);
    EXPECT_FALSE(Ajustes::MovimentoReduzido());
    EXPECT_FALSE(Ajustes::TextoGrande());
    EXPECT_TRUE(store->Keys().empty()) << "reading writes nothing";
}

TEST_F(AjustesTest, CadaMudancaVaiParaODiscoNaHoraSobChavesProprias) {
    Ajustes::SetVolumeMusica(40);
    EXPECT_EQ(store->flushes, 1);
    Ajustes::SetVolumeEfeitos(250);
    Ajustes::SetMovimentoReduzido(true);
    Ajustes::SetTextoGrande(true);
    EXPECT_EQ(store->flushes, 4);
    EXPECT_EQ(store->GetInt(KEY_AJUSTE_VOLUME_MUSICA), 40);
    EXPECT_EQ(Ajustes::VolumeEfeitos(), 100) << "held within 0..100";
    EXPECT_TRUE(Ajustes::MovimentoReduzido());
    EXPECT_TRUE(Ajustes::TextoGrande());
    Ajustes::SetVolumeMusica(-5);
    EXPECT_EQ(Ajustes::VolumeMusica(), 0);
    for (const std::string& chave : store->Keys())
        EXPECT_EQ(chave.rfind("lnl_ajuste_", 0), 0u) << chave << " could meet a shared key";
}

// A damaged or tampered file: each bad value reads as its default, is said once, and stays in
// the file until the child sets that value again.
TEST_F(AjustesTest, ValorEstragadoLeOPadraoAvisaUmaVezENaoEApagado) {
    store->SetInt(KEY_AJUSTE_VOLUME_MUSICA, 101);
    store->SetInt(KEY_AJUSTE_VOLUME_EFEITOS, -1);
    store->SetInt(KEY_AJUSTE_MOVIMENTO_REDUZIDO, 2);
    store->SetString(KEY_AJUSTE_TEXTO_GRANDE, "sim");
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Ajustes::VolumeMusica(), 100);
        EXPECT_EQ(Ajustes::VolumeEfeitos(), 100);
        EXPECT_FALSE(Ajustes::MovimentoReduzido());
        EXPECT_FALSE(Ajustes::TextoGrande());
    }
    EXPECT_EQ(log.Lines().size(), 4u);
    EXPECT_TRUE(log.Contains("\"lnl_ajuste_volume_musica\" guarda 101"));
    EXPECT_TRUE(log.Contains("\"lnl_ajuste_texto_grande\" guarda um texto"));
    EXPECT_EQ(store->GetInt(KEY_AJUSTE_VOLUME_MUSICA), 101);
    EXPECT_EQ(store->flushes, 0);
    Ajustes::SetVolumeMusica(60);
    EXPECT_EQ(Ajustes::VolumeMusica(), 60);
}
