#include <functional>

#include "InputFixture.h"
#include "platform/render/Canvas.h"
#include "platform/render/PointerHooks.h"
#include "platform/render/UiImage.h"
#include "platform/render/UiRect.h"

namespace input_test {
namespace {

using Events = std::vector<std::string>;

// Runs game code from a pointer hook, as the match's items do.
struct Reacts : Component {
    std::function<void()> onDown, onEnter;
    void OnPointerDown() override {
        if (onDown) onDown();
    }
    void OnPointerEnter() override {
        if (onEnter) onEnter();
    }
};

TEST_F(InputTest, AnAreaAHookCreatesOrMovesIsSeenByTheRestOfTheSameFrame) {
    // Pressing "a" makes "novo" on the way of the move that follows in the same frame.
    Area("a", {-4, 0}).Add<Reacts>().onDown = [&] { Area("novo", {0, 0}, {1, 1}); };
    input->FingerDown(1, Window({-4, 0}));
    input->FingerMoved(1, Window({4, 0}));
    input->FingerUp(1, Window({4, 0}));
    Frame();
    EXPECT_EQ(g_events, (Events{"a enter", "a down", "a exit", "novo enter", "novo exit", "a up"}));

    // Entering "b" brings "c" under the pointer's resting place, within the same frame.
    engine.LoadSceneNow("vazia");
    g_events.clear();
    auto& c = Area("c", {0, 4}, {1, 1});
    Area("b", {3, 0}).Add<Reacts>().onEnter = [&] { c.localPosition = {4, 0}; };
    input->MouseMoved(Window({4, 0}));
    Frame();
    EXPECT_EQ(g_events, (Events{"b enter", "c enter"}));
}

/// A 1000x500 screen: the canvas is 1600x800 units, so a 400-unit button in its middle covers
/// the world from x -2.5 to 2.5 under the fixture's camera.
struct UiInputTest : InputTest {
    void SetUp() override {
        InputTest::SetUp();
        ConnectPointerHooks(*input);
        Area("item", {0, 0});
    }
    SceneObject& CanvasWithButton(const std::string& button) {
        auto& canvas = engine.Create("tela_" + button);
        canvas.Add<Canvas>();
        auto& b = engine.Create(button, &canvas);
        b.Add<UiRect>().Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {400, 400});
        b.Add<UiImage>();
        b.Add<PointerLog>();
        return canvas;
    }
    /// What a tap on the middle of the screen presses.
    std::string Tap() {
        g_events.clear();
        input->FingerDown(1, Window({0, 0}));
        input->FingerUp(1, Window({0, 0}));
        Frame();
        for (auto& e : g_events)
            if (e.ends_with(" down") || e.ends_with(" uipress")) return e;
        return "nothing";
    }
};

TEST_F(UiInputTest, APressSeesCanvasesCreatedDisabledOrDestroyedSinceTheLastOne) {
    EXPECT_EQ(Tap(), "item down");
    auto& canvas = CanvasWithButton("botao");
    EXPECT_EQ(Tap(), "botao uipress") << "a canvas made after the last press";
    canvas.Get<Canvas>()->SetEnabled(false);
    EXPECT_EQ(Tap(), "item down") << "its canvas disabled";
    canvas.Get<Canvas>()->SetEnabled(true);
    EXPECT_EQ(Tap(), "botao uipress") << "enabled again";
    canvas.SetActive(false);
    EXPECT_EQ(Tap(), "item down") << "its object inactive";
    canvas.SetActive(true);
    EXPECT_EQ(Tap(), "botao uipress") << "active again";
    engine.Destroy(canvas);
    Frame();
    EXPECT_EQ(Tap(), "item down") << "destroyed";
}

TEST_F(UiInputTest, OfTwoCanvasesInTheSameOrderTheOneKeptAcrossScenesComesInFront) {
    auto& first = CanvasWithButton("primeiro");
    CanvasWithButton("segundo");
    EXPECT_EQ(Tap(), "segundo uipress") << "the later one is in front";
    first.KeepAcrossScenes();
    EXPECT_EQ(Tap(), "primeiro uipress") << "kept objects come after the scene's";
}

}  // namespace
}  // namespace input_test
