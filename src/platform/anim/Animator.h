#pragma once
/// An animator component: runs a controller's state machine on its object and writes the
/// playing clip's pose every frame (after routines, before drawing; see AnimationSystem).
/// - SetController enters the default state at once (time 0).
/// - A trigger stays set until a transition consumes it; setting it again before then changes
///   nothing. Unknown parameter names are logged once and ignored, as engines do.
/// - Each frame, transitions on conditions alone are checked once, at its start (one such step
///   a frame); exit-time transitions fire where their time falls in the frame and the rest of
///   the frame plays in the next state.
/// - Playback runs at Speed() times the state's speed on scaled time, or on real time with
///   `unscaledTime`. A non-looping state holds its last frame.
/// - NormalizedTime counts the state's plays: 0.5 = half way, 2.5 = half way through the third
///   loop; a held state keeps growing past 1.
/// - Clip events call the handler registered under their function name, after the frame's pose
///   is written. A clone keeps the state and parameters but not the handlers.
/// - Properties a clip stops animating keep their last value.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/AnimatorController.h"
#include "platform/anim/ClipPose.h"
#include "platform/core/Component.h"

namespace platform {

class Animator : public Component {
  public:
    /// Plays on real time, so that it runs while the game's time scale is 0.
    bool unscaledTime = false;

    /// Validates the controller (std::invalid_argument on a mistake), resets the parameters to
    /// their defaults and enters the default state.
    void SetController(std::shared_ptr<const AnimatorController> controller);
    const std::shared_ptr<const AnimatorController>& Controller() const { return controller_; }

    float Speed() const { return speed_; }
    /// Throws std::invalid_argument for a negative or non-finite speed (0 pauses).
    void SetSpeed(float speed);

    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    bool IsTriggerSet(std::string_view name) const;
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetInt(std::string_view name, int value);
    int GetInt(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;

    /// Jumps to a state from `normalizedTime` (0 = its start); throws when there is no such state.
    void PlayState(std::string_view name, double normalizedTime = 0);
    /// "" before a controller is set.
    const std::string& CurrentStateName() const;
    bool IsInState(std::string_view name) const { return CurrentStateName() == name; }
    double NormalizedTime() const;
    /// Seconds into the current state (its own clock, speeds applied).
    double StateTime() const { return time_; }
    /// Seconds of the current state's clip (0 without one), regardless of speed.
    double CurrentClipLength() const;
    /// Real seconds one play of the current state takes at the present speeds.
    double CurrentStateDuration() const;
    /// Seconds of the controller's clip with that name; throws std::out_of_range when missing.
    double ClipLength(std::string_view clipName) const;
    /// The controller's clips by position (see AnimatorController::Clips).
    size_t ClipCount() const;
    /// Throws std::out_of_range naming the index and the count.
    double ClipLengthAt(size_t index) const;

    using EventHandler = std::function<void(const AnimationEvent&)>;
    /// Registers (or replaces) the handler for clip events calling `function`.
    void OnEvent(std::string function, EventHandler handler);

    /// Moves the animation on by `seconds` of its own clock and writes the pose; the animation
    /// system calls this each frame with scaled or real time.
    void Advance(double seconds);

    void OnEnable() override;
    std::shared_ptr<Component> Clone() const override;

  private:
    friend class AnimationSystem;
    const AnimatorState& Current() const { return *current_; }
    int Parameter(std::string_view name, ParameterType type, const char* use) const;
    void SetParameter(std::string_view name, ParameterType type, float value, const char* use);
    float ParameterValue(std::string_view name, ParameterType type, const char* use) const;
    // nullptr for none.
    const ResolvedMachine::Transition* ReadyTransition(bool exitTimeOnly) const;
    bool ConditionsHold(const ResolvedMachine::Transition& transition) const;
    double NextExitPoint(double from, double to) const;
    void Take(const ResolvedMachine::Transition& transition);
    void Enter(int state, double timeSeconds);
    void CollectEvents(double from, double to);
    void WritePose();
    void FireEvents();
    void WarnOnce(const std::string& key, const std::string& message) const;
    std::string Who() const;

    std::shared_ptr<const AnimatorController> controller_;
    std::vector<float> values_;  // per controller parameter; triggers 0 or 1
    int state_ = -1;
    const AnimatorState* current_ = nullptr;  // States()[state_]
    double time_ = 0;
    float speed_ = 1;
    std::vector<std::pair<std::string, EventHandler>> handlers_;
    std::vector<AnimationEvent> pending_;
    mutable std::vector<std::string> warned_;
    ClipPose pose_;
    bool enlisted_ = false;
};

}  // namespace platform
