// The settings and credits screens as a child or a parent meets them, headless.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "foundation/Ajustes.h"
#include "foundation/ChavesPreferencia.h"
#include "platform/app/Runtime.h"
#include "platform/audio/SoundPlayer.h"
#include "platform/core/SceneObject.h"
#include "platform/render/ParticleEmitter.h"
#include "platform/render/UiText.h"
#include "platform/store/MemoryStore.h"
#include "scenes/Cenas.h"
#include "scenes/ajustes/TelaAjustes.h"
#include "scenes/creditos/Creditos.h"
#include "support/CentroNaTela.h"
#include "toolkit/AbstractCliqueBounce.h"
#include "toolkit/AplicaAjustes.h"

using platform::Vec2;

namespace {

constexpr double DT = 0.02;

struct Guardado : platform::MemoryStore {
    bool Flush() override {
        ++flushes;
        return true;
    }
    int flushes = 0;
};

struct AjustesECreditos : ::testing::Test {
    std::shared_ptr<Guardado> store = std::make_shared<Guardado>();
    std::unique_ptr<platform::Runtime> runtime;

    void SetUp() override {
        platform::PreferenceStore::SetCurrent(store);
        AbstractCliqueBounce::isBloqueado = false;
    }
    void TearDown() override {
        runtime.reset();
        platform::PreferenceStore::SetCurrent(nullptr);
        AbstractCliqueBounce::isBloqueado = false;
        AplicaAjustes();  // the defaults again, for the tests that follow in this process
    }
    void Abre(const char* cena) {
        platform::RuntimeOptions o;
        o.sound = false;
        o.width = 800;
        o.height = 480;
        runtime = std::make_unique<platform::Runtime>(o);
        RegistraCenas(runtime->GetEngine());
        runtime->GetEngine().LoadSceneNow(cena);
        runtime->Frame(DT);
    }
    platform::Engine& Engine() { return runtime->GetEngine(); }

    Vec2 Centro(const std::string& caminho) {
        const Vec2 c = CentroNaTela(Engine().Find("Cartao")->Find(caminho));
        EXPECT_GE(c.x, 0) << caminho << " is not on the screen";
        return c;
    }
    void Toca(const std::string& caminho) {
        const Vec2 p = Centro(caminho);
        runtime->Input().MouseButton(0, true, p);
        runtime->Frame(DT);
        runtime->Input().MouseButton(0, false, p);
        for (int i = 0; i < 300 && AbstractCliqueBounce::isBloqueado; ++i) runtime->Frame(DT);
    }
};

}  // namespace

TEST_F(AjustesECreditos, CadaToqueNosAjustesValeNaHoraEFicaGuardado) {
    Abre(kCenaAjustes);
    Toca("LinhaMusica/Menos");
    Toca("LinhaMusica/Menos");
    EXPECT_EQ(Ajustes::VolumeMusica(), 60);
    EXPECT_FLOAT_EQ(platform::SoundPlayer::GroupVolume(platform::SoundGroup::Music), 0.6f);
    Toca("LinhaEfeitos/Mais");
    EXPECT_EQ(Ajustes::VolumeEfeitos(), 100) << "already full";
    Toca("LinhaEfeitos/Menos");
    EXPECT_FLOAT_EQ(platform::SoundPlayer::GroupVolume(platform::SoundGroup::Effects), 0.8f);
    Toca("LinhaMovimento/Chave");
    EXPECT_TRUE(Ajustes::MovimentoReduzido());
    EXPECT_LT(platform::ParticleEmitter::Intensity(), 1.f);
    Toca("LinhaTexto/Chave");
    EXPECT_TRUE(Ajustes::TextoGrande());
    EXPECT_GT(platform::UiText::TextScale(), 1.f);
    EXPECT_EQ(store->flushes, 6) << "every change on the disk at once";
    EXPECT_EQ(
        Engine().Find("Cartao")->Find("LinhaTexto/Chave/rotulo")->Get<platform::UiText>()->text,
        "Ligado");

    // The next start reads them back.
    runtime.reset();
    platform::SoundPlayer::SetGroupVolume(platform::SoundGroup::Music, 1);
    Abre(kCenaCreditos);
    EXPECT_FLOAT_EQ(platform::SoundPlayer::GroupVolume(platform::SoundGroup::Music), 0.6f);
    EXPECT_GT(platform::UiText::TextScale(), 1.f);
}

TEST_F(AjustesECreditos, OsCreditosDizemAosPaisQueNadaSaiDoAparelho) {
    Abre(kCenaCreditos);
    const auto* texto = Engine().Find("Cartao")->Find("Privacidade/Texto")->Get<platform::UiText>();
    ASSERT_NE(texto, nullptr);
    for (const char* promessa : {"Sem conta", "sem anúncios", "sem rastreamento", "não envia nada"})
        EXPECT_NE(texto->text.find(promessa), std::string::npos) << promessa;
    std::string tudo;
    for (int i = 0; i < 4; ++i)
        tudo += Engine()
                    .Find("Cartao")
                    ->Find("Secao" + std::to_string(i) + "/Texto")
                    ->Get<platform::UiText>()
                    ->text;
    for (const char* licenca : {"MIT", "SIL Open Font License 1.1", "GPL 3"})
        EXPECT_NE(tudo.find(licenca), std::string::npos) << licenca;
}

// Both screens are left by their back button and by the back key, to the opening screen.
TEST_F(AjustesECreditos, VoltarComOBotaoOuComATeclaVaiParaOInicio) {
    for (const char* cena : {kCenaAjustes, kCenaCreditos}) {
        for (bool tecla : {false, true}) {
            SCOPED_TRACE(std::string(cena) + (tecla ? " by the back key" : " by the button"));
            Abre(cena);
            std::string carregada;
            Engine().OnSceneLoaded([&](const std::string& nome) { carregada = nome; });
            if (tecla) {
                runtime->Input().BackPressed();
            } else {
                const Vec2 p = CentroNaTela(Engine().Find("BotaoVoltar"));
                runtime->Input().MouseButton(0, true, p);
                runtime->Frame(DT);
                runtime->Input().MouseButton(0, false, p);
            }
            // The curtain closes first.
            for (int i = 0; i < 300 && carregada.empty(); ++i) runtime->Frame(DT);
            EXPECT_EQ(carregada, CenaInicial());
            runtime.reset();
        }
    }
}
