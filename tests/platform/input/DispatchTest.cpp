#include "InputFixture.h"

namespace input_test {
namespace {

using Events = std::vector<std::string>;

TEST_F(InputTest, PressDragAndEndGoToTheObjectWhereThePressBegan) {
    struct Case {
        const char* name;
        Vec2 releaseAt;
        Events expected;
    };
    const Case cases[] = {
        {"released over another area",
         {4, 0},
         {"a enter", "a down", "a drag", "a exit", "b enter", "a drag", "a up", "b exit"}},
        {"released back over the same area",
         {-4, 0.5f},
         {"a enter", "a down", "a drag", "a exit", "b enter", "a drag", "b exit", "a enter",
          "a drag", "a up", "a upbutton", "a exit"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine.LoadSceneNow("vazia");
        g_events.clear();
        Area("a", {-4, 0});
        Area("b", {4, 0});
        input->FingerDown(1, Window({-4, 0}));
        Frame();
        Frame();
        input->FingerMoved(1, Window({4, 0}));
        Frame();
        if (c.releaseAt.x < 0) {
            input->FingerMoved(1, Window(c.releaseAt));
            Frame();
        }
        input->FingerUp(1, Window(c.releaseAt));
        Frame();
        EXPECT_EQ(Folded(), c.expected);
    }
}

TEST_F(InputTest, ASwipeAcrossThreeAreasInTwoSamplesEntersAllThree) {
    for (float y : {0.f, 0.49f}) {  // straight through, and grazing the areas' top edges
        SCOPED_TRACE(y);
        engine.LoadSceneNow("vazia");
        g_events.clear();
        Area("a", {-3, 0}, {0.2f, 1});
        Area("b", {0, 0}, {0.2f, 1});
        Area("c", {3, 0}, {0.2f, 1});
        Area("fora", {0, 2}, {0.2f, 0.2f});  // off the path
        input->FingerDown(1, Window({-6, y}));
        input->FingerMoved(1, Window({6, y}));
        input->FingerUp(1, Window({6, y}));
        Frame();
        EXPECT_EQ(g_events,
                  (Events{"a enter", "a exit", "b enter", "b exit", "c enter", "c exit"}));
    }
}

TEST_F(InputTest, AFastSwipeEntersAnAreaItCrossesDiagonally) {
    auto& turned = Area("girado", {0, 0}, {0.1f, 3});
    turned.localEuler.z = 45;  // a thin bar from lower right to upper left
    input->MouseMoved(Window({-5, -4}));
    input->MouseMoved(Window({5, 4}));
    Frame();
    EXPECT_EQ(g_events, (Events{"girado enter", "girado exit"}));
}

TEST_F(InputTest, APressGoesToTheFrontMostAreaAndEveryAreaUnderItIsEntered) {
    Area("fundo", {0, 0}, {20, 10});  // like the match's full-screen touch box
    Area("item", {1, 0});
    input->FingerDown(1, Window({1, 0}));
    input->FingerUp(1, Window({1, 0}));
    Frame();
    EXPECT_EQ(g_events, (Events{"fundo enter", "item enter", "item down", "item up",
                                "item upbutton", "fundo exit", "item exit"}));
    // The drawing module's sorting puts the background in front.
    input->SetSortKeyProvider([](const SceneObject& o) {
        return SortKey{o.Name() == "fundo" ? 1 : 0, 0};
    });
    g_events.clear();
    input->FingerDown(1, Window({1, 0}));
    Frame();
    EXPECT_EQ(g_events[2], "fundo down");
}

TEST_F(InputTest, AnEnterReachesAreasWhileAPressThatBeganElsewhereIsHeld) {
    Area("fundo", {0, 0}, {20, 10});
    Area("item", {3, 3}, {1, 1});
    input->FingerDown(1, Window({-3, -3}));
    Frame();
    g_events.clear();
    input->FingerMoved(1, Window({3, 3}));
    Frame();
    EXPECT_EQ(Folded(), (Events{"item enter", "fundo drag"}));
}

TEST_F(InputTest, UiElementsTakeThePressBeforeTheWorldAndAClickNeedsTheSameElement) {
    auto& button = engine.Create("botao");
    button.Add<PointerLog>();
    Area("item", {0, 0});
    // The button covers the left half of the screen.
    input->SetUiHitTester([&](Vec2 screen) { return screen.x < 500 ? &button : nullptr; });
    input->FingerDown(1, Window({-0.5f, 0}));
    input->FingerUp(1, Window({-0.2f, 0}));
    Frame();
    EXPECT_EQ(g_events, (Events{"item enter", "botao uipress", "botao uiclick", "item exit"}));
    g_events.clear();
    input->FingerDown(1, Window({-0.5f, 0}));
    input->FingerUp(1, Window({0.5f, 0}));  // slid off the button
    Frame();
    EXPECT_EQ(g_events, (Events{"item enter", "botao uipress", "item exit"}));
}

TEST_F(InputTest, OnlyTheFirstFingerIsThePointer) {
    Area("a", {-4, 0});
    Area("b", {4, 0});
    input->FingerDown(7, Window({-4, 0}));
    input->FingerDown(8, Window({4, 0}));
    input->FingerMoved(8, Window({4, 1}));
    input->FingerUp(8, Window({4, 1}));
    input->MouseButton(0, true, Window({4, 0}));  // a synthesised mouse press is ignored too
    Frame();
    input->FingerUp(7, Window({-4, 0}));
    Frame();
    EXPECT_EQ(Folded(), (Events{"a enter", "a down", "a up", "a upbutton", "a exit"}));
}

TEST_F(InputTest, TheMouseHoversWithoutAPressAndOnlyTheLeftButtonPresses) {
    Area("a", {0, 0});
    input->MouseMoved(Window({0, 0}));
    input->MouseButton(1, true, Window({0, 0}));
    Frame();
    input->MouseButton(1, false, Window({0, 0}));
    input->MouseMoved(Window({5, 0}));
    input->MouseMoved(Window({0, 0}));
    input->MouseLeft();
    Frame();
    EXPECT_EQ(g_events, (Events{"a enter", "a exit", "a enter", "a exit"}));
}

TEST_F(InputTest, AnAreaThatMovesUnderARestingFingerIsEnteredAndLeft) {
    auto& item = Area("item", {5, 0}, {1, 1});
    input->FingerDown(1, Window({0, 0}));
    Frame();
    item.localPosition.x = 0;
    Frame();
    item.localPosition.x = -5;
    Frame();
    EXPECT_EQ(g_events, (Events{"item enter", "item exit"}));
}

// Like an organic item: touching it destroys every item, the one held included.
struct Explodes : Component {
    void OnPointerEnter() override {
        auto& e = Engine::Current();
        for (auto* o : e.FindAllWithTag("Lixo")) e.Destroy(*o);
    }
};

TEST_F(InputTest, DestroyingObjectsFromPointerHooksLosesNoEventAndBreaksNothing) {
    auto& held = Area("segurado", {-6, 0});
    held.SetTag("Lixo");
    auto& bomb = Area("organico", {0, 0}, {1, 1});
    bomb.SetTag("Lixo");
    bomb.Add<Explodes>();
    Area("depois", {4, 0}, {1, 1});
    input->FingerDown(1, Window({-6, 0}));
    input->FingerMoved(1, Window({6, 0}));  // through the bomb and on
    Frame();
    input->FingerUp(1, Window({6, 0}));
    Frame();
    EXPECT_EQ(Folded(), (Events{"segurado enter", "segurado down", "segurado exit",
                                "organico enter", "organico exit", "depois enter", "depois exit"}))
        << "the destroyed press gets no drag and no up";
}

TEST_F(InputTest, APressHeldAcrossASceneChangeEndsOnNoObjectOfEitherScene) {
    for (bool pelaInterface : {false, true}) {
        SCOPED_TRACE(pelaInterface ? "a UI press" : "a press on a touch area");
        engine.LoadSceneNow("vazia");
        g_events.clear();
        Area("antes", {0, 0});
        auto& botaoAntes = engine.Create("botao_antes");
        botaoAntes.Add<PointerLog>();
        input->SetUiHitTester([&](Vec2) { return pelaInterface ? &botaoAntes : nullptr; });
        engine.RegisterScene("depois", [](Scene& s) {
            auto& cam = s.Create("camera");
            cam.SetTag("MainCamera");
            cam.Add<Camera>();
            auto& area = s.Create("depois");  // the same place as the area of the scene before
            area.Add<BoxShape>([](BoxShape& b) {
                b.size = {2, 2};
                b.isTrigger = true;
            });
            area.Add<PointerLog>();
        });
        input->FingerDown(1, Window({0, 0}));
        Frame();
        ASSERT_FALSE(g_events.empty()) << "the press must have reached the first scene";
        input->SetUiHitTester([](Vec2) { return nullptr; });
        engine.LoadScene("depois");
        Frame();
        g_events.clear();
        input->FingerMoved(1, Window({0.2f, 0}));
        input->FingerUp(1, Window({0.2f, 0}));
        Frame();
        for (const std::string& e : g_events)
            EXPECT_TRUE(e.ends_with("enter") || e.ends_with("exit")) << e;
    }
}

}  // namespace
}  // namespace input_test
