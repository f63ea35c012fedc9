#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/render/Camera.h"

using namespace platform;

// The main camera is remembered between questions; it must still follow every change.
TEST(Camera, MainFollowsTagsEnablingAndDestruction) {
    Engine engine;
    engine.RegisterScene("s", [](Scene&) {});
    engine.LoadSceneNow("s");
    auto& a = engine.Create("a");
    auto& camA = a.Add<Camera>();
    EXPECT_EQ(Camera::Main(), &camA) << "without a tag, the first camera";
    auto& b = engine.Create("b");
    auto& camB = b.Add<Camera>();
    EXPECT_EQ(Camera::Main(), &camA);
    b.SetTag("MainCamera");
    EXPECT_EQ(Camera::Main(), &camB) << "a new tag is seen at once";
    camB.SetEnabled(false);
    EXPECT_EQ(Camera::Main(), &camA);
    camB.SetEnabled(true);
    EXPECT_EQ(Camera::Main(), &camB);
    engine.Destroy(b);
    engine.Frame(0.01);
    EXPECT_EQ(Camera::Main(), &camA);
}

TEST(Camera, ScreenAndWorldPointsMapBothWays) {
    Engine engine;
    engine.SetScreenSize({1280, 800});
    engine.RegisterScene("s", [](Scene&) {});
    engine.LoadSceneNow("s");
    auto& o = engine.Create("cam");
    o.localPosition = {0, -2, 0};
    auto& cam = o.Add<Camera>([](Camera& c) { c.orthographicSize = 5; });
    const Vec3 topRight = cam.ScreenToWorld({1280, 800});
    EXPECT_FLOAT_EQ(topRight.x, 8);
    EXPECT_FLOAT_EQ(topRight.y, 3);
    const Vec2 back = cam.WorldToScreen({0, -2, 0});
    EXPECT_FLOAT_EQ(back.x, 640);
    EXPECT_FLOAT_EQ(back.y, 400);
}
