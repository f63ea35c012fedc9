#pragma once
// An engine with input on a 1000x500 screen and a main camera of half-height 5 at the origin
// (x -10..10, y -5..5, 50 pixels a world unit), and a scribble object built as the match
// builds one: trail drawer, tip child, particles and a looping scribble sound.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/audio/SoundPlayer.h"
#include "platform/core/Engine.h"
#include "platform/input/InputSystem.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleEmitter.h"
#include "platform/render/SpriteDisplay.h"
#include "platform/render/TrailDrawer.h"
#include "stage/TrailMouse.h"
#include "toolkit/PauseAudios.h"

namespace stage_test {

using namespace platform;

struct TrailTest : ::testing::Test {
    Engine engine;
    std::unique_ptr<InputSystem> input = InstallInput(engine);

    void SetUp() override {
        engine.SetScreenSize({1000, 500});
        engine.RegisterScene("vazia", [](Scene& s) {
            auto& cam = s.Create("camera");
            cam.SetTag("MainCamera");
            cam.Add<Camera>();
        });
        engine.LoadSceneNow("vazia");
    }
    void TearDown() override { PauseAudios::PauseOrStartAll(false); }

    static Vec2 Window(Vec2 world) { return {(world.x + 10) * 50, (5 - world.y) * 50}; }
    void Frame() { engine.Frame(0.02); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    void Down(Vec2 world) { input->MouseButton(0, true, Window(world)); }
    void Move(Vec2 world) { input->MouseMoved(Window(world)); }
    void Up(Vec2 world) { input->MouseButton(0, false, Window(world)); }
    /// Press at `from`, then one frame per step of `step` world units, `steps` times; held.
    void Stroke(Vec2 from, Vec2 step, int steps) {
        Down(from);
        Frame();
        Vec2 at = from;
        for (int i = 0; i < steps; ++i) {
            at += step;
            Move(at);
            Frame();
        }
        last = at;
    }
    Vec2 last;

    static std::shared_ptr<const SoundClip> Loop() {
        return std::make_shared<SoundClip>("rabisco", std::vector<float>(44100, 0.1f), 44100);
    }
    TrailMouse& Rabisco(const std::string& nome = "rabisco", float trailTime = 0.5f) {
        auto& obj = engine.Create(nome);
        auto& trail = obj.Add<TrailDrawer>([&](TrailDrawer& t) {
            t.time = trailTime;
            t.startColor = t.endColor = Color::Rgb(255, 0, 0);
            t.startWidth = t.endWidth = 0.5f;
        });
        (void)trail;
        auto& ponta = engine.Create("ponta", &obj).Add<SpriteDisplay>();
        auto& particulas = obj.Add<ParticleEmitter>();
        auto& som = obj.Add<SoundPlayer>([](SoundPlayer& p) {
            p.SetClip(Loop());
            p.SetLoop(true);
        });
        return obj.Add<TrailMouse>([&](TrailMouse& m) {
            m.render = &ponta;
            m.particle = &particulas;
            m.audioSource = &som;
        });
    }
    static float Angulo(const TrailMouse& m) {
        float a = m.render->Obj().RotationZ();
        while (a < 0) a += 360;
        while (a >= 360) a -= 360;
        return a;
    }
    static bool PontaVisivel(const TrailMouse& m) { return m.render->Enabled(); }
    static bool Emitindo(const TrailMouse& m) { return m.particle->emissionEnabled; }
};

}  // namespace stage_test
