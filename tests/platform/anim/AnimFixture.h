#pragma once
// An engine with the animation system installed, and a drawing component that records what
// the animator writes into it.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "platform/anim/AnimatableTarget.h"
#include "platform/anim/AnimationSystem.h"
#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"

namespace animtest {

using namespace platform;

struct FakeDrawing : Component, AnimatableTarget {
    Color color = Color::White();
    std::string sprite;
    std::map<std::string, float, std::less<>> floats;
    bool takesSprites = true;
    LNL_CLONEABLE(FakeDrawing)

    Color AnimatedColor() const override { return color; }
    bool SetAnimatedColor(Color c) override {
        color = c;
        return true;
    }
    bool SetAnimatedSprite(const std::string& file) override {
        if (!takesSprites) return false;
        sprite = file;
        return true;
    }
    bool SetAnimatedFloat(std::string_view property, float value) override {
        floats[std::string(property)] = value;
        return true;
    }
};

struct AnimFixture : ::testing::Test {
    Engine engine;
    AnimationSystem animation{engine};

    void SetUp() override {
        engine.RegisterScene("cena", [](Scene&) {});
        engine.LoadSceneNow("cena");
    }

    /// Runs frames of `seconds` each.
    void Frames(int count, double seconds) {
        for (int i = 0; i < count; ++i) engine.Frame(seconds);
    }

    static std::shared_ptr<AnimationClip> Clip(const std::string& name, double length) {
        auto clip = std::make_shared<AnimationClip>(name);
        clip->SetLength(length);
        return clip;
    }

    Animator& AnimatorOn(SceneObject& obj, std::shared_ptr<AnimatorController> controller) {
        auto& a = obj.Add<Animator>();
        a.SetController(std::move(controller));
        return a;
    }
};

}  // namespace animtest
