// The screen reader on the real match scene at place 4 (LAGO: left PLASTICO, right VIDRO).
#include "bot/LeitorDeTela.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "foundation/Database.h"
#include "match/GameManager.h"
#include "match/Lixo.h"
#include "menu/GameSetup.h"
#include "platform/app/Runtime.h"
#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/BoxShape.h"
#include "platform/render/Camera.h"
#include "platform/store/MemoryStore.h"
#include "platform/store/PreferenceStore.h"
#include "scenes/jogo/Jogo.h"

namespace {

using platform::Vec2;

struct LeitorNoJogo : ::testing::Test {
    std::unique_ptr<platform::Runtime> runtime;
    LeitorDeTela leitor;

    void SetUp() override {
        platform::PreferenceStore::SetCurrent(std::make_shared<platform::MemoryStore>());
        Lixo::ReiniciaEstadoCompartilhado();
        Database::SetConsultaLoja({});
        platform::Random::SeedAll(5);
        platform::RuntimeOptions o;
        o.display = false;
        o.sound = false;
        runtime = std::make_unique<platform::Runtime>(o);
        RegisterJogo(runtime->GetEngine());
        GameSetup::SelecionaLugar(4);
        runtime->GetEngine().LoadSceneNow("Jogo");
    }
    void TearDown() override {
        runtime.reset();
        Lixo::ReiniciaEstadoCompartilhado();
    }
    Visao Quadros(int n) {
        for (int i = 0; i < n; ++i) runtime->Frame(0.02);
        return leitor.Le(runtime->GetEngine());
    }
    void Toca(Vec2 p) {
        runtime->Input().MouseButton(0, true, p);
        Quadros(1);
        runtime->Input().MouseButton(0, false, p);
        Quadros(1);
    }
};

TEST_F(LeitorNoJogo, VeOTutorialTrancadoEDepoisAberto) {
    Visao v = Quadros(1);
    EXPECT_EQ(v.fase, FaseVista::ESPERA);
    EXPECT_TRUE(v.tutorial.aberto);
    EXPECT_FALSE(v.tutorial.aceitaToque) << "the first screen is locked at first";
    v = Quadros(160);
    ASSERT_TRUE(v.tutorial.aceitaToque) << "the hint shows once the lock is over";
    const platform::Rect tela{0, 0, v.tela.x, v.tela.y};
    EXPECT_TRUE(tela.Contains(v.tutorial.ponto));
    Toca(v.tutorial.ponto);
    EXPECT_FALSE(leitor.Le(runtime->GetEngine()).tutorial.aceitaToque) << "the next screen locks";
}

TEST_F(LeitorNoJogo, VeCadaCestoComOTipoDoSeuLado) {
    const Visao v = Quadros(1);
    ASSERT_EQ(v.cestos.size(), 2u);
    const CestoVisto& esquerdo =
        v.cestos[0].posicao.x < v.cestos[1].posicao.x ? v.cestos[0] : v.cestos[1];
    const CestoVisto& direito = &esquerdo == &v.cestos[0] ? v.cestos[1] : v.cestos[0];
    EXPECT_EQ(esquerdo.tipo, LixoTipo::PLASTICO);
    EXPECT_EQ(direito.tipo, LixoTipo::VIDRO);
    EXPECT_GT(esquerdo.meiaCaixa.x, 0);
}

// The reader keeps each basket's touch shape between frames: it must follow a shape made anew
// and a basket the driver swaps for another.
TEST_F(LeitorNoJogo, SegueACaixaRefeitaEOCestoTrocado) {
    auto& engine = runtime->GetEngine();
    GameManager* gm = engine.FindObjectOfType<GameManager>();
    ASSERT_NE(gm, nullptr);
    auto esquerdo = [](const Visao& v) -> const CestoVisto* {
        for (const CestoVisto& c : v.cestos)
            if (c.tipo == LixoTipo::PLASTICO) return &c;
        return nullptr;
    };
    const Visao antes = Quadros(1);
    ASSERT_NE(esquerdo(antes), nullptr);
    const CestoVisto visto = *esquerdo(antes);

    platform::SceneObject* cesto = gm->cestoEsquerdo.Get();
    auto* velha = cesto->Get<platform::BoxShape>();
    const Vec2 tamanho = velha->size;
    engine.Destroy(*velha);
    cesto->Add<platform::BoxShape>([&](platform::BoxShape& b) {
        b.size = {tamanho.x * 2, tamanho.y};
        b.isTrigger = true;
    });
    const Visao refeita = Quadros(1);
    ASSERT_NE(esquerdo(refeita), nullptr) << "the new shape is found";
    EXPECT_NEAR(esquerdo(refeita)->meiaCaixa.x, visto.meiaCaixa.x * 2, 0.01f);

    auto& outro = engine.Create("OutroCesto");
    outro.SetPosition(cesto->Position() + platform::Vec3{0, 1, 0});
    outro.Add<platform::BoxShape>([&](platform::BoxShape& b) {
        b.size = tamanho;
        b.isTrigger = true;
    });
    gm->cestoEsquerdo = &outro;
    const Visao trocado = Quadros(1);
    ASSERT_NE(esquerdo(trocado), nullptr);
    EXPECT_NEAR(esquerdo(trocado)->meiaCaixa.x, visto.meiaCaixa.x, 0.01f);
    EXPECT_LT(esquerdo(trocado)->posicao.y, visto.posicao.y - 1) << "one unit up the screen";
}

TEST_F(LeitorNoJogo, VeOsItensOndeACameraOsMostraComIdsQueDuram) {
    Visao v = Quadros(160);
    Toca(v.tutorial.ponto);
    v = Quadros(160);
    Toca(v.tutorial.ponto);
    auto& engine = runtime->GetEngine();
    for (int i = 0; i < 300 && v.itens.size() < 2; ++i) v = Quadros(1);
    ASSERT_EQ(v.fase, FaseVista::LANCAMENTO);
    ASSERT_GE(v.itens.size(), 2u);

    const auto* camera = platform::Camera::Main();
    const auto lixos = engine.FindObjectsOfType<Lixo>();
    ASSERT_EQ(lixos.size(), v.itens.size());
    for (size_t k = 0; k < lixos.size(); ++k) {
        const Vec2 tela = camera->WorldToScreen(lixos[k]->Obj().Position());
        EXPECT_NEAR(v.itens[k].posicao.x, tela.x, 0.01f);
        EXPECT_NEAR(v.itens[k].posicao.y, v.tela.y - tela.y, 0.01f) << "window y runs down";
        EXPECT_EQ(v.itens[k].tipo, lixos[k]->GetTipo());
        EXPECT_TRUE(v.itens[k].voando);
    }
    // The reader lists items in the engine's order: pair them up, then again a few frames on.
    std::map<const Lixo*, uint64_t> antes;
    for (size_t k = 0; k < lixos.size(); ++k) antes[lixos[k]] = v.itens[k].id;
    EXPECT_EQ(antes.size(), 2u);
    const Visao depois = Quadros(3);
    const auto agora = engine.FindObjectsOfType<Lixo>();
    ASSERT_EQ(agora.size(), depois.itens.size());
    for (size_t k = 0; k < agora.size(); ++k) {
        if (antes.count(agora[k])) {
            EXPECT_EQ(depois.itens[k].id, antes[agora[k]]) << "an item keeps its id";
        } else {
            for (auto& [lixo, id] : antes) EXPECT_NE(depois.itens[k].id, id) << "ids are new";
        }
    }
}

}  // namespace
