// The shop as a player meets it, headless: the panel rises in, a press on a card opens the
// dialog, "Sim!" buys, and the match played next from the showcase's play button launches
// every item of its first wave twice when the doubling power was bought.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "foundation/Database.h"
#include "match/GameManager.h"
#include "match/Lixo.h"
#include "menu/GameSetup.h"
#include "platform/app/Runtime.h"
#include "platform/core/Random.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/render/UiLayout.h"
#include "platform/store/MemoryStore.h"
#include "scenes/Cenas.h"
#include "shop/ItemController.h"
#include "shop/RelogiosFalsos.h"
#include "toolkit/AbstractCliqueBounce.h"

using platform::Vec2;

namespace {

constexpr double DT = 0.02;

struct VitrineLoja : ::testing::Test, loja_test::RelogiosFalsos {
    std::shared_ptr<platform::MemoryStore> store = std::make_shared<platform::MemoryStore>();
    std::unique_ptr<platform::Runtime> runtime;

    void SetUp() override {
        platform::PreferenceStore::SetCurrent(store);
        ItemController::itemController.Clear();
        GameSetup::instance.Clear();
        Lixo::ReiniciaEstadoCompartilhado();
        AbstractCliqueBounce::isBloqueado = false;
        platform::Random::SeedAll(11);
        platform::RuntimeOptions o;
        o.sound = false;
        o.width = 800;
        o.height = 480;
        runtime = std::make_unique<platform::Runtime>(o);
        RegistraCenas(runtime->GetEngine());
        runtime->GetEngine().LoadSceneNow("VitrineLoja");
    }
    void TearDown() override {
        runtime.reset();
        ItemController::itemController.Clear();
        GameSetup::instance.Clear();
        Database::SetConsultaLoja({});
        Lixo::ReiniciaEstadoCompartilhado();
        AbstractCliqueBounce::isBloqueado = false;
        platform::PreferenceStore::SetCurrent(nullptr);
    }

    platform::Engine& Engine() { return runtime->GetEngine(); }
    void Segundos(double s) { runtime->Run(s, DT); }

    /// The window pixel at the middle of a UI object, as drawn now.
    Vec2 Centro(const std::string& nome) {
        const platform::SceneObject* alvo = Engine().Find(nome);
        Vec2 c{-1, -1};
        platform::ForEachUiElement([&](platform::SceneObject& o, const platform::UiPlacement& pl) {
            if (&o == alvo)
                c = pl.toPixels.Apply({pl.rect.x + pl.rect.w / 2, pl.rect.y + pl.rect.h / 2});
        });
        EXPECT_GE(c.x, 0) << nome << " is not on the screen";
        return c;
    }
    void Toque(Vec2 px) {
        runtime->Input().MouseButton(0, true, px);
        runtime->Frame(DT);
        runtime->Input().MouseButton(0, false, px);
        runtime->Frame(DT);
    }
    void Toque(const std::string& nome) { Toque(Centro(nome)); }

    GameManager* Partida() {
        auto* obj = Engine().Find("GameManager");
        return obj ? obj->Get<GameManager>() : nullptr;
    }
    /// Plays through the tutorial and returns how many items the first wave brought at most.
    int ItensDaPrimeiraOnda() {
        GameManager* gm = Partida();
        EXPECT_NE(gm, nullptr);
        if (!gm) return 0;
        const auto* cam = platform::Camera::Main();
        const Vec2 meio = cam->WorldToScreen({cam->Centre().x, cam->Centre().y, 0});
        const Vec2 toque{meio.x, Engine().ScreenSize().y - meio.y};
        Segundos(3.1);
        Toque(toque);
        Segundos(3.1);
        Toque(toque);
        for (int i = 0; i < 200 && !gm->startGame; ++i) runtime->Frame(DT);
        EXPECT_TRUE(gm->startGame);
        auto vivos = [gm] {
            int n = 0;
            for (auto* filho : gm->Obj().Children())
                n += filho->Get<Lixo>() && !filho->IsDestroyed();
            return n;
        };
        for (int i = 0; i < 500 && vivos() == 0; ++i) runtime->Frame(DT);
        // Every piece of the wave is up once the load is spent; none has come down yet.
        int maximo = 0;
        for (int i = 0; i < 500 && gm->GetCarga() > 0; ++i) {
            maximo = std::max(maximo, vivos());
            runtime->Frame(DT);
        }
        maximo = std::max(maximo, vivos());
        return maximo;
    }
};

TEST_F(VitrineLoja, ComprarODobroPelaTelaFazAProximaPartidaLancarCadaItemDuasVezes) {
    for (const bool compra : {false, true}) {
        SCOPED_TRACE(compra ? "com o dobro" : "sem poder");
        store->Replace({});
        Database::GanhaMoedas(60);
        ItemController::itemController.Clear();
        Engine().LoadSceneNow("VitrineLoja");
        Segundos(1);  // the panel is in
        if (compra) {
            Toque("Item_DOBRO");
            ASSERT_TRUE(Engine().Find("PopupCompra"));
            Toque("Confirmar");
            Segundos(2);  // the button's bounce, then the purchase
            EXPECT_FALSE(Engine().Find("PopupCompra")) << "the dialog closes";
            EXPECT_EQ(Database::GetMoedas(), 10);
            EXPECT_TRUE(Database::GetPoderLoja(ItemTipo::DOBRO));
            EXPECT_EQ(store->GetString("key_item_compraDOBRO", ""), "ADQUIRIDO");
            EXPECT_EQ(Database::GeTimeStamp("Key_poder_validadeDOBRO", {}),
                      confiavel->Now() + std::chrono::minutes(30));
        }
        Toque("Jogar");
        Segundos(1.5);
        GameManager* gm = Partida();
        ASSERT_NE(gm, nullptr) << "the play button opens the match";
        EXPECT_EQ(Engine().Find("Poder_DOBRO") != nullptr, compra) << "the icon by the time bar";
        EXPECT_EQ(ItensDaPrimeiraOnda(), (compra ? 2 : 1) * gm->lixosPorDisparo);
    }
}

TEST_F(VitrineLoja, SemMoedasBastantesADialogaRecusaEOBotaoNaoCompra) {
    Database::GanhaMoedas(80);  // exactly the price: refused
    Engine().LoadSceneNow("VitrineLoja");
    Segundos(1);
    Toque("Item_NORVINA");
    Toque("Confirmar");
    Segundos(2);
    EXPECT_TRUE(Engine().Find("PopupCompra")) << "a refused button does not close the dialog";
    EXPECT_EQ(Database::GetMoedas(), 80);
    Toque("Fechar");
    Segundos(2);
    EXPECT_FALSE(Engine().Find("PopupCompra"));
    EXPECT_FALSE(AbstractCliqueBounce::isBloqueado);
    EXPECT_EQ(Database::GetRabiscoLoja(), ItemTipo::QUINZO);
}

}  // namespace
