// The roster screen "Turma" as the game builds it, headless, on a store prepared per test.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "decor/ConfeteNaTela.h"
#include "platform/app/Runtime.h"
#include "platform/audio/SoundPlayer.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/render/UiImage.h"
#include "platform/render/UiText.h"
#include "platform/store/MemoryStore.h"
#include "platform/store/PreferenceStore.h"
#include "roster/CliquePresente.h"
#include "roster/ConfigTurma.h"
#include "roster/GradeDePresentes.h"
#include "roster/PersonagemMono.h"
#include "roster/PersonagemTransaction.h"
#include "scenes/turma/TiraDeCartoes.h"
#include "scenes/turma/Turma.h"
#include "toolkit/AbstractCliqueBounce.h"
#include "toolkit/Util.h"

namespace {

struct CenaTurma : ::testing::Test {
    std::shared_ptr<platform::MemoryStore> store = std::make_shared<platform::MemoryStore>();
    std::unique_ptr<platform::Runtime> runtime;

    void SetUp() override {
        platform::PreferenceStore::SetCurrent(store);
        ConfigBrivanos::configDev.Clear();
        GradeDePresentes::grade.Clear();
        AbstractCliqueBounce::isBloqueado = false;
    }
    void TearDown() override {
        runtime.reset();
        ConfigBrivanos::configDev.Clear();
        GradeDePresentes::grade.Clear();
    }
    void Abre(platform::Vec2 tela = {1280, 800}) {
        runtime.reset();
        platform::RuntimeOptions opcoes;
        opcoes.display = false;
        opcoes.sound = false;
        opcoes.width = static_cast<int>(tela.x);
        opcoes.height = static_cast<int>(tela.y);
        runtime = std::make_unique<platform::Runtime>(opcoes);
        RegisterTurma(runtime->GetEngine());
        runtime->GetEngine().LoadSceneNow("Turma");
        Passo(2);
    }
    void Passo(int quadros = 1) {
        for (int i = 0; i < quadros; ++i) runtime->Frame(0.02);
    }
    platform::SceneObject* Objeto(const std::string& caminho) const {
        auto* canvas = runtime->GetEngine().Find("MainCanvas");
        return canvas ? canvas->Find(caminho) : nullptr;
    }
    /// The card of a character, found by its name (the card renames itself).
    platform::SceneObject& Cartao(const std::string& nome) {
        for (auto* mono : runtime->GetEngine().FindObjectsOfType<PersonagemMono>())
            if (mono->Obj().Name() == nome) return mono->Obj();
        // Cards off the page are inactive: show every page in turn.
        auto* tira = runtime->GetEngine().FindObjectOfType<TiraDeCartoes>();
        for (int i = 0; tira && i < 7; ++i) {
            tira->Passa(1);
            Passo(40);
            for (auto* mono : runtime->GetEngine().FindObjectsOfType<PersonagemMono>())
                if (mono->Obj().Name() == nome) return mono->Obj();
        }
        throw std::runtime_error("no card for " + nome);
    }
    static std::string Texto(const platform::SceneObject& o, const char* caminho) {
        auto* filho = o.Find(caminho);
        auto* t = filho ? filho->Get<platform::UiText>() : nullptr;
        return t ? t->text : "<none>";
    }
    static bool Ativo(const platform::SceneObject& o, const char* caminho) {
        auto* filho = o.Find(caminho);
        return filho && filho->ActiveSelf();
    }
};

TEST(LinhaBloqueado, DizQuantasEstrelasFaltamComOArtigoDoPersonagem) {
    platform::PreferenceStore::SetCurrent(std::make_shared<platform::MemoryStore>());
    const Personagem norvina("Norvina", 100, "", "000");
    EXPECT_EQ(PersonagemMono::LinhaBloqueado(norvina, 70, true),
              "Faltam <color=#3F4A51>30</color> <color=#F5C731>estrelas</color> para liberar a "
              "Norvina");
    const Personagem tavico("Tavico", 50, "", "000");
    EXPECT_EQ(PersonagemMono::LinhaBloqueado(tavico, 10, false),
              "Faltam <color=#3F4A51>40</color> <color=#F5C731>estrelas</color> para liberar o "
              "Tavico");
    EXPECT_EQ(PersonagemMono::LinhaBloqueado(tavico, 49, false),
              "Falta <color=#3F4A51>1</color> <color=#F5C731>estrela</color> para liberar o "
              "Tavico");
    // The stars are there; the one unlock of the last match went to someone else.
    EXPECT_EQ(PersonagemMono::LinhaBloqueado(tavico, 80, false),
              "Jogue mais uma <color=#F5C731>partida</color> para liberar o Tavico");
}

TEST_F(CenaTurma, SeteCartoesComPerfilNaCorEBloqueadosComBotaoCinzaECadeado) {
    store->SetInt("QuinzoPONTOS", 20);
    Abre();
    auto& quinzo = Cartao("Quinzo");
    EXPECT_EQ(Texto(quinzo, "Nome"), "Quinzo");
    EXPECT_NE(Texto(quinzo, "Descricao").find("<color=#1f8a41>mascote da reciclagem</color>"),
              std::string::npos);
    EXPECT_EQ(Texto(quinzo, "Botao/Text"), "Jogar");
    EXPECT_TRUE(Ativo(quinzo, "Botao/IconeSeta"));
    EXPECT_FALSE(Ativo(quinzo, "Botao/IconeLock"));
    EXPECT_TRUE(Ativo(quinzo, "Escolhido"));
    EXPECT_EQ(Texto(quinzo, "Estrelas/Valor"), "20");
    EXPECT_FALSE(quinzo.Find("Avatar")->Get<platform::UiImage>()->sprite.Empty());

    EXPECT_EQ(Texto(Cartao("Tavico"), "Nome"), "Távico");
    auto& bibo = Cartao("Bibo");
    EXPECT_FALSE(Ativo(bibo, "Recorde"));
    EXPECT_TRUE(Ativo(bibo, "PontosParaLiberar"));
    EXPECT_TRUE(Ativo(bibo, "Botao/IconeLock"));
    EXPECT_EQ(Texto(bibo, "Botao/Text"), "");
    EXPECT_EQ(bibo.Find("Botao/Fundo")->Get<platform::UiImage>()->color,
              Util::HexToColor("#919191"));
    EXPECT_TRUE(quinzo.Find("Botao")->Get<PersonagemTransaction>()->Enabled());
    EXPECT_FALSE(bibo.Find("Botao")->Get<PersonagemTransaction>()->Enabled())
        << "a locked friend's button does not react";
    EXPECT_EQ(Texto(bibo, "PontosParaLiberar"),
              "Faltam <color=#3F4A51>60</color> <color=#F5C731>estrelas</color> para liberar o "
              "Bibo");
    EXPECT_NE(Texto(Cartao("Norvina"), "PontosParaLiberar").find("liberar a Norvina"),
              std::string::npos);
}

TEST_F(CenaTurma, NovoRecordeApareceUmaVezSo) {
    store->SetInt("TavicoRECORDE", 30);
    store->SetInt("TavicoRECORDETEMP", 45);
    Abre();
    auto& tavico = Cartao("Tavico");
    EXPECT_TRUE(Ativo(tavico, "Novo"));
    EXPECT_EQ(Texto(tavico, "Recorde/Valor"), "45");
    EXPECT_EQ(store->GetInt("TavicoRECORDE"), 45);
    EXPECT_EQ(store->GetInt("TavicoRECORDETEMP", -1), 0);

    Abre();
    auto& denovo = Cartao("Tavico");
    EXPECT_FALSE(Ativo(denovo, "Novo"));
    EXPECT_EQ(Texto(denovo, "Recorde/Valor"), "45");
}

TEST_F(CenaTurma, GradeAbertaDuasVezesSoFestejaNaPrimeira) {
    store->SetInt("QuinzoPONTOS", 45);
    store->SetInt("Quinzoquinzo_bone_item_01ENTREGUE", 1);
    store->SetInt("Quinzoquinzo_luvas_item_02ENTREGUE", 1);
    store->SetInt("Quinzoquinzo_luvas_item_02ABERTO", 1);
    Abre();
    auto& quinzo = Cartao("Quinzo");
    EXPECT_TRUE(Ativo(quinzo, "Bau/Aviso"));  // the chest calls: a gift waits
    GradeDePresentes* grade = GradeDePresentes::FindMe();
    ASSERT_NE(grade, nullptr);
    ASSERT_NE(grade->AudioSource(), nullptr);
    Personagem* persona = ConfigBrivanos::FindMe()->Quinzo();

    auto slot = [&](int n) {
        return Objeto("GradeDePresentes/Fundo/Presentes/Presente" + std::to_string(n));
    };
    grade->ExibeGradeDePresentes(persona);
    EXPECT_TRUE(Objeto("GradeDePresentes/Fundo")->ActiveSelf());
    EXPECT_TRUE(Ativo(*slot(1), "Particulas"));   // new: opened here, with confetti and sound
    EXPECT_FALSE(Ativo(*slot(2), "Particulas"));  // opened before: only bright
    EXPECT_EQ(grade->AudioSource()->Clip()->Name(), "quinzo_bone_audio_01");
    EXPECT_FLOAT_EQ(slot(1)->Get<platform::UiImage>()->color.a, 1.f);
    EXPECT_FLOAT_EQ(slot(3)->Get<platform::UiImage>()->color.a, 0.3f);
    EXPECT_TRUE(slot(2)->Get<CliquePresente>()->Enabled());
    EXPECT_FALSE(slot(3)->Get<CliquePresente>()->Enabled());
    EXPECT_EQ(store->GetInt("Quinzoquinzo_bone_item_01ABERTO"), 1);
    EXPECT_EQ(Texto(*Objeto("GradeDePresentes/Fundo"), "Legendas/Legenda1"), "Boné da reciclagem");
    EXPECT_EQ(Texto(*Objeto("GradeDePresentes/Fundo"), "Legendas/Legenda3"), "100 estrelas");
    EXPECT_EQ(Texto(*Objeto("GradeDePresentes/Fundo"), "Titulo"), "Presentes do Quinzo");

    Passo(100);
    grade->AudioSource()->Stop();
    grade->AudioSource()->SetClip(nullptr);
    grade->ExibeGradeDePresentes(persona);
    EXPECT_FALSE(Ativo(*slot(1), "Particulas"));
    EXPECT_EQ(grade->AudioSource()->Clip(), nullptr);
    EXPECT_FLOAT_EQ(slot(1)->Get<platform::UiImage>()->color.a, 1.f);
}

TEST_F(CenaTurma, SemEstrelasNaTurmaOPlacarDaGaleraSome) {
    Abre();
    EXPECT_FALSE(Objeto("PontosGalera")->ActiveSelf());
    store->SetInt("TavicoPONTOS", 12);
    store->SetInt("BelotaPONTOS", 30);
    Abre();
    EXPECT_TRUE(Objeto("PontosGalera")->ActiveSelf());
    EXPECT_EQ(Texto(*Objeto("PontosGalera"), "Texto"), "42");
}

TEST_F(CenaTurma, AFileiraMostraQuantosCartoesCabemEAsSetasPassamUmPorVez) {
    const std::pair<platform::Vec2, int> telas[] = {
        {{800, 480}, 3}, {{1280, 800}, 3}, {{2340, 1080}, 4}};
    for (const auto& [tela, cabem] : telas) {
        SCOPED_TRACE(tela.x);
        Abre(tela);
        auto* tira = runtime->GetEngine().FindObjectOfType<TiraDeCartoes>();
        ASSERT_NE(tira, nullptr);
        EXPECT_EQ(tira->Visiveis(), cabem);
        EXPECT_EQ(runtime->GetEngine().FindObjectsOfType<PersonagemMono>().size(),
                  static_cast<size_t>(cabem));
        EXPECT_FALSE(Objeto("SetaEsquerda")->ActiveSelf());
        for (int i = 0; i < 10; ++i) tira->Passa(1);
        EXPECT_EQ(tira->Primeiro(), 7 - cabem);
        EXPECT_FALSE(Objeto("SetaDireita")->ActiveSelf());
        EXPECT_TRUE(Objeto("SetaEsquerda")->ActiveSelf());
    }
}

}  // namespace
