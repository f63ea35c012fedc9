#pragma once
/// An engine with every service installed, in the order their lifetimes need: sound first (it
/// outlives the players), then the engine, then physics, input, animation, the store flush at pause
/// and quit and the display (all gone before the engine). The app runs one; scene tests make their
/// own, headless and often without a display.
#include <memory>

#include "platform/anim/AnimationSystem.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/input/InputSystem.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/render/Display.h"
#include "platform/store/FlushOnLeave.h"

namespace platform {

struct RuntimeOptions {
    bool headless = true;
    bool display = true;  // false: nothing is drawn (fastest headless simulation)
    bool sound = true;
    bool softwareRenderer = false;
    int width = 1280, height = 800;
};

class Runtime {
  public:
    explicit Runtime(const RuntimeOptions& options = {});
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    Engine& GetEngine() { return *engine_; }
    InputSystem& Input() { return *input_; }
    PhysicsSystem& Physics() { return *physics_; }
    /// nullptr when made without a display.
    Display* Screen() { return display_.get(); }

    /// One frame of `seconds`.
    void Frame(double seconds) { engine_->Frame(seconds); }
    /// Frames of `dt` until `seconds` have passed.
    void Run(double seconds, double dt);

  private:
    std::unique_ptr<AudioSystem> audio_;
    std::unique_ptr<Engine> engine_;
    std::unique_ptr<PhysicsSystem> physics_;
    std::unique_ptr<InputSystem> input_;
    std::unique_ptr<AnimationSystem> animation_;
    std::unique_ptr<FlushOnLeave> flush_;
    std::unique_ptr<Display> display_;
};

}  // namespace platform
