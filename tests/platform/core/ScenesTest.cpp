#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/Ref.h"

using namespace platform;

namespace {

struct Counter : Component {
    int value = 0;
    Ref<SceneObject> target;
    SceneObject* sibling = nullptr;
    void Awake() override { sibling = Engine::Current().Find("irmao"); }
    void OnCloned(const CloneMap& map) override {
        if (auto* copy = map.Copy(target.Get())) target = copy;
    }
    LNL_CLONEABLE(Counter)
};

TEST(Scenes, LoadReplacesTheSceneAtTheEndOfTheFrameAndKeepsSurvivors) {
    Engine engine;
    std::vector<std::string> loaded;
    engine.OnSceneLoaded([&](const std::string& n) { loaded.push_back(n); });
    engine.RegisterScene("Menu", [](Scene& s) {
        s.Create("botao");
        s.Create("musica").KeepAcrossScenes();
    });
    engine.RegisterScene("Jogo", [](Scene& s) { s.Create("GameManager"); });
    engine.LoadSceneNow("Menu");
    Ref<SceneObject> botao(engine.Find("botao"));
    engine.LoadScene("Jogo");
    EXPECT_TRUE(botao != nullptr) << "the load waits for the end of the frame";
    engine.Frame(0.016);
    EXPECT_TRUE(botao == nullptr);
    EXPECT_NE(engine.Find("GameManager"), nullptr);
    EXPECT_NE(engine.Find("musica"), nullptr);
    EXPECT_EQ(engine.CurrentScene().Name(), "Jogo");
    EXPECT_EQ(loaded, (std::vector<std::string>{"Menu", "Jogo"}));
    EXPECT_THROW(engine.LoadScene("Inexistente"), std::runtime_error);
}

TEST(Scenes, AwakeInASceneFindsObjectsBuiltAfterIt) {
    Engine engine;
    engine.RegisterScene("s", [](Scene& s) {
        s.Create("a").Add<Counter>();
        s.Create("irmao");
    });
    engine.LoadSceneNow("s");
    EXPECT_NE(engine.Find("a")->Get<Counter>()->sibling, nullptr);
}

TEST(Scenes, TemplatesAndClonesCopyValuesAndRepointInnerReferences) {
    Engine engine;
    engine.RegisterScene("s", [](Scene&) {});
    engine.LoadSceneNow("s");
    ObjectTemplate recipe{"Lixo", [](SceneObject& o) {
                              o.SetTag("Lixo");
                              auto& child = Engine::Current().Create("relogio", &o);
                              child.localPosition = {0, -1, 0};
                              o.Add<Counter>([&](Counter& c) {
                                  c.value = 7;
                                  c.target = &child;
                              });
                          }};
    auto& item = engine.Instantiate(recipe, {2, 3, 0});
    EXPECT_EQ(item.Tag(), "Lixo");
    EXPECT_EQ(item.Position(), Vec3(2, 3, 0));
    EXPECT_EQ(item.Find("relogio")->Position(), Vec3(2, 2, 0));

    item.Get<Counter>()->value = 9;
    auto& copy = engine.Instantiate(item, {5, 0, 0});
    auto* c = copy.Get<Counter>();
    EXPECT_EQ(c->value, 9);
    EXPECT_EQ(c->target.Get(), copy.Find("relogio")) << "the copy points at its own child";
}

TEST(Transform, WorldPositionFollowsParentRotationAndScale) {
    Engine engine;
    engine.RegisterScene("s", [](Scene&) {});
    engine.LoadSceneNow("s");
    auto& parent = engine.Create("p");
    parent.localPosition = {10, 0, 0};
    parent.localEuler.z = 90;
    parent.localScale = {2, 2, 1};
    auto& child = engine.Create("c", &parent);
    child.localPosition = {1, 0, 0};
    EXPECT_NEAR(child.Position().x, 10, 1e-5);
    EXPECT_NEAR(child.Position().y, 2, 1e-5);
    child.SetPosition({0, 0, 0});
    EXPECT_NEAR(child.Position().x, 0, 1e-5);
    EXPECT_NEAR(child.Position().y, 0, 1e-5);
    child.SetParent(nullptr);
    EXPECT_NEAR(child.Position().x, 0, 1e-5);
}

}  // namespace
