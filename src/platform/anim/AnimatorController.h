#pragma once
/// The state machine an animator runs, shared read-only by every animator that uses it:
/// states (a clip, a speed, looping or holding the last frame), a default state (the first one
/// added unless set), parameters (triggers, bools, ints, floats) and transitions.
/// A transition leaves its `from` state ("" = any state) for `to` when all its conditions hold
/// and, if it has an exit time, once the state's normalised time has reached it (1 = the clip's
/// end). Transitions are checked in the order they were added, any-state ones first; the first
/// that holds is taken at once (no cross-fade) and consumes the triggers it tested.
/// The clip list, for lengths by position, holds each state's clip once, in the order the
/// states were added. Do not change a controller once animators use it.
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/AnimationClip.h"

namespace platform {

enum class ParameterType { Trigger, Bool, Int, Float };
/// The word for a parameter type in messages ("trigger", "bool", "int", "float").
std::string_view ParameterTypeName(ParameterType type);
enum class Compare { IsTrue, IsFalse, Greater, Less, Equals, NotEqual };

struct AnimatorParameter {
    std::string name;
    ParameterType type = ParameterType::Trigger;
    float defaultValue = 0;  // bools: 0 or 1
};

struct AnimatorState {
    std::string name;
    std::shared_ptr<const AnimationClip> clip;  // may be empty: a state that shows nothing
    float speed = 1;
    bool loop = false;
    double Length() const { return clip ? clip->Length() : 0; }
};

struct TransitionCondition {
    std::string parameter;
    Compare compare = Compare::IsTrue;
    float threshold = 0;
};

struct AnimatorTransition {
    std::string from;  // "" = any state
    std::string to;
    std::vector<TransitionCondition> conditions;
    bool hasExitTime = false;
    double exitTime = 1;
    bool canTransitionToSelf = true;  // any-state transitions only
};

/// The machine's transitions with names turned into positions, so that animators check them
/// each frame without comparing text.
struct ResolvedMachine {
    struct Condition {
        int parameter = -1;
        Compare compare = Compare::IsTrue;
        float threshold = 0;
    };
    struct Transition {
        int to = -1;  // state
        bool anyState = false;
        bool canTransitionToSelf = true;
        bool hasExitTime = false;
        double exitTime = 1;
        std::vector<Condition> conditions;
    };
    /// The transitions that may leave a state, in the order they are checked: any-state ones
    /// first, then the state's own, each in the order added. Copies, so that a frame's checks
    /// read one list.
    struct Leaving {
        std::vector<Transition> all;
        std::vector<Transition> onExitTime;  // those with an exit time
    };
    std::vector<Leaving> leaving;  // per state
};

class AnimatorController {
  public:
    /// Adds a state; the first one becomes the default. Names are unique and not empty.
    AnimatorState& AddState(std::string name, std::shared_ptr<const AnimationClip> clip,
                            bool loop = false, float speed = 1);
    void SetDefaultState(std::string_view name);
    const std::string& DefaultState() const { return default_; }

    void AddParameter(std::string name, ParameterType type, float defaultValue = 0);

    /// From `from` to `to` when the trigger is set (a trigger's first use declares it).
    AnimatorTransition& AddTransition(std::string from, std::string to, std::string trigger);
    /// From whatever state is playing.
    AnimatorTransition& AddAnyStateTransition(std::string to, std::string trigger);
    /// From `from` to `to` once the clip reaches `exitTime` (normalised; 1 = its end).
    AnimatorTransition& AddExitTransition(std::string from, std::string to, double exitTime = 1);
    /// Adds a condition on a declared parameter to a transition.
    void AddCondition(AnimatorTransition& transition, std::string parameter, Compare compare,
                      float threshold = 0);

    /// Checks the whole machine: a default state, every transition's states and parameters,
    /// and that every transition can ever end (conditions or an exit time). Throws
    /// std::invalid_argument naming the first mistake.
    void Validate() const;

    const std::deque<AnimatorState>& States() const { return states_; }
    const std::deque<AnimatorTransition>& Transitions() const { return transitions_; }
    const std::vector<AnimatorParameter>& Parameters() const { return parameters_; }
    /// Index of a state or parameter by name; -1 when missing.
    int StateIndex(std::string_view name) const;
    int ParameterIndex(std::string_view name) const;
    /// Each state's clip once, in the order the states were added.
    std::vector<std::shared_ptr<const AnimationClip>> Clips() const;
    /// The transitions resolved (see ResolvedMachine), taken on first use; use after Validate().
    const ResolvedMachine& Resolved() const { return resolved_ ? *resolved_ : Resolve(); }

  private:
    AnimatorTransition& NewTransition(std::string from, std::string to);
    const ResolvedMachine& Resolve() const;
    void Changed() { resolved_.reset(); }

    std::deque<AnimatorState> states_;
    std::deque<AnimatorTransition> transitions_;
    std::vector<AnimatorParameter> parameters_;
    std::string default_;
    // Dropped by every Add*/Set* call and by Validate(), which every Animator::SetController
    // calls, so edits made through the returned references before an animator takes the
    // controller are seen too. Edits after that are not (the controller is not to change then).
    mutable std::optional<ResolvedMachine> resolved_;
};

}  // namespace platform
