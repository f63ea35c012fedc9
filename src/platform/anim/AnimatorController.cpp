/*
 * Holds the description of a state machine and turns it into the index form that animators read.
 * States, parameters and transitions are added by name, and a transition's state names are checked
 * only by Validate, so it may be added before its states. Resolve then replaces names with
 * positions and lists, for each state, the transitions that can leave it. Validate has to pass
 * before that result is used, because a missing name would become index -1.
 */
#include "platform/anim/AnimatorController.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace platform {

// The views refer to string literals, so they stay valid for the whole run.
std::string_view ParameterTypeName(ParameterType t) {
    switch (t) {
        case ParameterType::Trigger:
            return "trigger";
        case ParameterType::Bool:
            return "bool";
        case ParameterType::Int:
            return "int";
        default:
            return "float";
    }
}

namespace {

std::string Label(const AnimatorTransition& t) {
    return "transition " + (t.from.empty() ? std::string("(any state)") : "'" + t.from + "'") +
           " -> '" + t.to + "'";
}

// A trigger can only be tested for being set. Floats are compared only by order, as an exact match
// on a computed float is unreliable.
bool ComparisonFits(ParameterType type, Compare c) {
    const bool truth = c == Compare::IsTrue || c == Compare::IsFalse;
    switch (type) {
        case ParameterType::Trigger:
            return c == Compare::IsTrue;
        case ParameterType::Bool:
            return truth;
        case ParameterType::Int:
            return !truth;
        default:
            return c == Compare::Greater || c == Compare::Less;
    }
}
}  // namespace

// The checks come before any change, so a refused state leaves the controller as it was. The
// returned reference stays valid while more states are added, because a deque's push_back does not
// move its elements.
AnimatorState& AnimatorController::AddState(std::string name,
                                            std::shared_ptr<const AnimationClip> clip, bool loop,
                                            float speed) {
    if (name.empty()) throw std::invalid_argument("a state needs a name");
    if (StateIndex(name) >= 0)
        throw std::invalid_argument("the controller already has a state '" + name +
                                    "': give each state its own name");
    if (!std::isfinite(speed) || speed < 0)
        throw std::invalid_argument("state '" + name + "': speed " + std::to_string(speed) +
                                    "; give 0 or more");
    Changed();
    // Has to come before the push, which moves `name` away.
    if (default_.empty()) default_ = name;
    states_.push_back(AnimatorState{std::move(name), std::move(clip), speed, loop});
    return states_.back();
}

void AnimatorController::SetDefaultState(std::string_view name) {
    if (StateIndex(name) < 0)
        throw std::invalid_argument("no state '" + std::string(name) +
                                    "' to be the default: add the state first");
    Changed();
    default_ = std::string(name);
}

// Declaring a parameter again with the same type keeps the first default value; AddTransition
// relies on this when several transitions share a trigger. Parameters are only appended, so an
// index keeps its meaning.
void AnimatorController::AddParameter(std::string name, ParameterType type, float defaultValue) {
    if (name.empty()) throw std::invalid_argument("a parameter needs a name");
    const int i = ParameterIndex(name);
    if (i >= 0) {
        if (parameters_[i].type == type) return;
        throw std::invalid_argument("parameter '" + name + "' is already a " +
                                    std::string(ParameterTypeName(parameters_[i].type)) +
                                    ", not a " + std::string(ParameterTypeName(type)) +
                                    ": rename one of them");
    }
    Changed();
    parameters_.push_back(AnimatorParameter{std::move(name), type, defaultValue});
}

// The new transition has neither a condition nor an exit time, and Validate refuses it until it
// gets one of them.
AnimatorTransition& AnimatorController::NewTransition(std::string from, std::string to) {
    Changed();
    transitions_.push_back(AnimatorTransition{std::move(from), std::move(to), {}, false, 1, true});
    return transitions_.back();
}

AnimatorTransition& AnimatorController::AddTransition(std::string from, std::string to,
                                                      std::string trigger) {
    AnimatorTransition& t = NewTransition(std::move(from), std::move(to));
    if (!trigger.empty()) {
        // Passes a copy, since the name is still needed for the condition.
        AddParameter(trigger, ParameterType::Trigger);
        t.conditions.push_back({std::move(trigger), Compare::IsTrue, 0});
    }
    return t;
}

AnimatorTransition& AnimatorController::AddAnyStateTransition(std::string to, std::string trigger) {
    return AddTransition("", std::move(to), std::move(trigger));
}

AnimatorTransition& AnimatorController::AddExitTransition(std::string from, std::string to,
                                                          double exitTime) {
    // Values above 1 are accepted: 2.5 means half way through the third loop, or, in a held state,
    // a wait after the clip's end. Conditions added later must hold as well.
    if (!std::isfinite(exitTime) || exitTime < 0)
        throw std::invalid_argument("transition '" + from + "' -> '" + to + "': exit time " +
                                    std::to_string(exitTime) + "; give 0 or more (1 = clip end)");
    AnimatorTransition& t = NewTransition(std::move(from), std::move(to));
    t.hasExitTime = true;
    t.exitTime = exitTime;
    return t;
}

void AnimatorController::AddCondition(AnimatorTransition& t, std::string parameter, Compare c,
                                      float threshold) {
    // Unlike a transition's states, the parameter must be declared by now, because its type
    // decides which comparisons are allowed.
    const int i = ParameterIndex(parameter);
    if (i < 0)
        throw std::invalid_argument(Label(t) + " tests '" + parameter +
                                    "', which the controller does not declare: add the parameter "
                                    "first");
    if (!ComparisonFits(parameters_[i].type, c))
        throw std::invalid_argument(Label(t) + ": that comparison does not fit the " +
                                    std::string(ParameterTypeName(parameters_[i].type)) + " '" +
                                    parameter +
                                    "' (bools: true/false; ints: greater/less/equals/notEqual; "
                                    "floats: greater/less)");
    Changed();
    t.conditions.push_back({std::move(parameter), c, threshold});
}

void AnimatorController::Validate() const {
    resolved_.reset();
    // Having a state is enough to have a default one: AddState sets it with the first state, and
    // SetDefaultState takes only known names.
    if (states_.empty()) throw std::invalid_argument("the controller has no state: add one");
    for (auto& t : transitions_) {
        if (!t.from.empty() && StateIndex(t.from) < 0)
            throw std::invalid_argument(Label(t) + " starts from a state the controller lacks");
        if (StateIndex(t.to) < 0)
            throw std::invalid_argument(Label(t) + " leads to a state the controller lacks");
        if (!t.hasExitTime && t.conditions.empty())
            throw std::invalid_argument(Label(t) +
                                        " has neither a condition nor an exit time and would "
                                        "fire every frame: give it a trigger or an exit time");
        for (auto& c : t.conditions)
            if (ParameterIndex(c.parameter) < 0)
                throw std::invalid_argument(Label(t) + " tests the undeclared '" + c.parameter +
                                            "'");
    }
}

// An empty name gives -1, because AddState refuses such names; Resolve relies on this to pass over
// any-state transitions in its last loop.
int AnimatorController::StateIndex(std::string_view name) const {
    for (size_t i = 0; i < states_.size(); ++i)
        if (states_[i].name == name) return static_cast<int>(i);
    return -1;
}

int AnimatorController::ParameterIndex(std::string_view name) const {
    for (size_t i = 0; i < parameters_.size(); ++i)
        if (parameters_[i].name == name) return static_cast<int>(i);
    return -1;
}

// Clips are told apart by pointer, so two clip objects with the same name both appear.
std::vector<std::shared_ptr<const AnimationClip>> AnimatorController::Clips() const {
    std::vector<std::shared_ptr<const AnimationClip>> out;
    for (auto& s : states_)
        if (s.clip && std::find(out.begin(), out.end(), s.clip) == out.end()) out.push_back(s.clip);
    return out;
}

const ResolvedMachine& AnimatorController::Resolve() const {
    ResolvedMachine m;
    // One entry per state, even if nothing leaves it, because animators index this list by state
    // without a bounds check.
    m.leaving.resize(states_.size());
    // A transition with an exit time goes into both lists, so the first check of a frame, which
    // reads `all`, sees it too.
    auto leaves = [](ResolvedMachine::Leaving& from, const ResolvedMachine::Transition& t) {
        from.all.push_back(t);
        if (t.hasExitTime) from.onExitTime.push_back(t);
    };
    // Kept in the order of transitions_, so that one index means the same transition in both.
    std::vector<ResolvedMachine::Transition> resolved;
    for (const AnimatorTransition& t : transitions_) {
        ResolvedMachine::Transition& r = resolved.emplace_back();
        r.to = StateIndex(t.to);
        r.anyState = t.from.empty();
        r.canTransitionToSelf = t.canTransitionToSelf;
        r.hasExitTime = t.hasExitTime;
        r.exitTime = t.exitTime;
        for (auto& c : t.conditions)
            r.conditions.push_back({ParameterIndex(c.parameter), c.compare, c.threshold});
    }
    // With A -> B, any -> C and B -> A added in that order, A's list becomes any -> C, A -> B; B's
    // becomes any -> C, B -> A; and C's holds only any -> C.
    for (auto& r : resolved)
        if (r.anyState)
            for (auto& from : m.leaving) leaves(from, r);
    // The states' own transitions go after every any-state one.
    for (size_t i = 0; i < transitions_.size(); ++i)
        if (const int from = StateIndex(transitions_[i].from); from >= 0)
            leaves(m.leaving[from], resolved[i]);
    // Stored only once complete. The returned reference is good until resolved_ is next dropped.
    resolved_ = std::move(m);
    return *resolved_;
}

}  // namespace platform
