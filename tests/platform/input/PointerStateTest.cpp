#include "InputFixture.h"
#include "platform/input/BackKey.h"
#include "platform/input/Pointer.h"

namespace input_test {
namespace {

TEST_F(InputTest, PointerStateUsesScreenPixelsWithYUpAndFlagsLastOneFrame) {
    EXPECT_FALSE(Pointer::IsHeld());
    input->FingerDown(1, {100, 50});
    Frame();
    EXPECT_TRUE(Pointer::IsHeld());
    EXPECT_TRUE(Pointer::PressedThisFrame());
    EXPECT_EQ(Pointer::Position(), (Vec2{100, 450}));
    const Vec3 world = Pointer::WorldPosition(*Camera::Main());
    EXPECT_FLOAT_EQ(world.x, -8);
    EXPECT_FLOAT_EQ(world.y, 4);
    Frame();
    EXPECT_FALSE(Pointer::PressedThisFrame());
    EXPECT_TRUE(Pointer::IsHeld());
    input->FingerUp(1, {100, 50});
    input->BackPressed();
    Frame();
    EXPECT_FALSE(Pointer::IsHeld());
    EXPECT_TRUE(Pointer::ReleasedThisFrame());
    EXPECT_FALSE(Pointer::IsPresent()) << "a lifted finger leaves no pointer behind";
    EXPECT_TRUE(BackKey::PressedThisFrame());
    Frame();
    EXPECT_FALSE(Pointer::ReleasedThisFrame());
    EXPECT_FALSE(BackKey::PressedThisFrame());
}

TEST_F(InputTest, ATapWithinOneFrameIsBothPressedAndReleased) {
    Area("a", {0, 0});
    input->FingerDown(1, Window({0, 0}));
    input->FingerUp(1, Window({0, 0}));
    Frame();
    EXPECT_TRUE(Pointer::PressedThisFrame());
    EXPECT_TRUE(Pointer::ReleasedThisFrame());
    EXPECT_FALSE(Pointer::IsHeld());
}

TEST_F(InputTest, WithoutACameraTheUiStillWorksButNoWorldAreaIsTouched) {
    engine.RegisterScene("sem_camera", [](Scene&) {});
    engine.LoadSceneNow("sem_camera");
    Area("a", {0, 0});
    auto& button = engine.Create("botao");
    button.Add<PointerLog>();
    input->SetUiHitTester([&](Vec2) { return &button; });
    input->FingerDown(1, Window({0, 0}));
    input->FingerUp(1, Window({0, 0}));
    Frame();
    EXPECT_EQ(g_events, (std::vector<std::string>{"botao uipress", "botao uiclick"}));
}

}  // namespace
}  // namespace input_test
