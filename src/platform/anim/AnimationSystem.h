#pragma once
/// Advances every active, enabled Animator once a frame in the engine's animation phase (after
/// routines, before drawing), in the order the animators first became active, each on scaled
/// or real time as it asks. Install one next to the engine and keep it for the engine's life:
///     platform::Engine engine;
///     platform::AnimationSystem animation(engine);  // declared after, so destroyed before
/// An animator that becomes active while no system is installed logs one warning.
#include <memory>
#include <vector>

#include "platform/core/EngineSystem.h"

namespace platform {

class Animator;
class Engine;

class AnimationSystem : public EngineSystem {
  public:
    explicit AnimationSystem(Engine& engine);
    ~AnimationSystem() override;
    AnimationSystem(const AnimationSystem&) = delete;
    AnimationSystem& operator=(const AnimationSystem&) = delete;

    void Animate(double scaledSeconds, double realSeconds) override;

    /// Whether a system is installed now.
    static bool Installed();
    /// Called by an animator when it becomes active.
    static void Enlist(Animator& animator);

  private:
    Engine& engine_;
    AnimationSystem* previous_;
};

}  // namespace platform
