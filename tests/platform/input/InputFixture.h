#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/input/InputSystem.h"
#include "platform/physics/BoxShape.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/render/Camera.h"

namespace input_test {

using namespace platform;

/// Every pointer and UI hook lands here as "<object> <hook>".
inline std::vector<std::string> g_events;

struct PointerLog : Component {
    void Note(const char* hook) { g_events.push_back(Obj().Name() + " " + hook); }
    void OnPointerDown() override { Note("down"); }
    void OnPointerDrag() override { Note("drag"); }
    void OnPointerUp() override { Note("up"); }
    void OnPointerUpAsButton() override { Note("upbutton"); }
    void OnPointerEnter() override { Note("enter"); }
    void OnPointerExit() override { Note("exit"); }
    void OnUiPress() override { Note("uipress"); }
    void OnUiClick() override { Note("uiclick"); }
};

/// The events with repeats folded ("a drag" x 5 becomes one).
inline std::vector<std::string> Folded() {
    std::vector<std::string> out;
    for (auto& e : g_events)
        if (out.empty() || out.back() != e) out.push_back(e);
    return out;
}

/// A 1000x500 screen and a camera of half-height 5 at the origin: the view spans x -10..10 and
/// y -5..5, 50 pixels per world unit.
struct InputTest : ::testing::Test {
    Engine engine;
    std::unique_ptr<PhysicsSystem> physics = InstallPhysics(engine);
    std::unique_ptr<InputSystem> input = InstallInput(engine);

    void SetUp() override {
        g_events.clear();
        engine.SetScreenSize({1000, 500});
        engine.RegisterScene("vazia", [](Scene& s) {
            auto& cam = s.Create("camera");
            cam.SetTag("MainCamera");
            cam.Add<Camera>();
        });
        engine.LoadSceneNow("vazia");
    }
    /// Window pixels (top-left origin, y down) of a world point.
    static Vec2 Window(Vec2 world) { return {(world.x + 10) * 50, (5 - world.y) * 50}; }
    SceneObject& Area(const std::string& name, Vec2 at, Vec2 size = {2, 2}) {
        auto& o = engine.Create(name);
        o.localPosition = at;
        o.Add<BoxShape>([&](BoxShape& s) {
            s.size = size;
            s.isTrigger = true;
        });
        o.Add<PointerLog>();
        return o;
    }
    void Frame() { engine.Frame(0.02); }
};

}  // namespace input_test
