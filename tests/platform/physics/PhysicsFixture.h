#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/physics/Body.h"
#include "platform/physics/BoxShape.h"
#include "platform/physics/PhysicsSystem.h"

namespace physics_test {

using namespace platform;

constexpr double kStep = 0.02;

/// Writes every trigger event its object receives as "<phase> <other object's name>".
struct TriggerLog : Component {
    std::vector<std::string> lines;
    void OnTriggerEnter(BoxShape& other) override {
        lines.push_back("enter " + other.Obj().Name());
    }
    void OnTriggerStay(BoxShape& other) override { lines.push_back("stay " + other.Obj().Name()); }
    void OnTriggerExit(BoxShape& other) override { lines.push_back("exit " + other.Obj().Name()); }
    /// The lines with repeats folded: {"enter a", "stay a", "exit a"}.
    std::vector<std::string> Folded() const {
        std::vector<std::string> out;
        for (auto& l : lines)
            if (out.empty() || out.back() != l) out.push_back(l);
        return out;
    }
};

struct PhysicsTest : ::testing::Test {
    Engine engine;
    std::unique_ptr<PhysicsSystem> physics = InstallPhysics(engine);

    void SetUp() override {
        engine.RegisterScene("vazia", [](Scene&) {});
        engine.LoadSceneNow("vazia");
    }
    void Steps(int n) {
        for (int i = 0; i < n; ++i) engine.Frame(kStep);
    }
    SceneObject& Zone(const std::string& name, Vec2 at, Vec2 size, bool trigger = true) {
        auto& o = engine.Create(name);
        o.localPosition = at;
        o.Add<BoxShape>([&](BoxShape& s) {
            s.size = size;
            s.isTrigger = trigger;
        });
        return o;
    }
    /// A body with a 0.5 box, without gravity, moving at `velocity`.
    SceneObject& Mover(const std::string& name, Vec2 at, Vec2 velocity, bool kinematic,
                       bool trigger = false) {
        auto& o = engine.Create(name);
        o.localPosition = at;
        o.Add<Body>([&](Body& b) {
            b.SetKinematic(kinematic);
            b.SetGravityScale(0);
            b.SetVelocity(velocity);
        });
        o.Add<BoxShape>([&](BoxShape& s) {
            s.size = {0.5f, 0.5f};
            s.isTrigger = trigger;
        });
        return o;
    }
};

}  // namespace physics_test
