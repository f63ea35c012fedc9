/*
 * Runs an object's animation state machine. Advance checks transitions, moves the state's clock,
 * queues the clip events it passes, writes the pose and then calls the event handlers.
 * SetController has to come first: until then parameter calls only log a warning and Advance does
 * nothing. Parameter values are floats kept at the same index as the controller's parameters, and
 * transition conditions read them by that index. State changes go through Enter, whether they come
 * from SetController, PlayState or a transition.
 */
#include "platform/anim/Animator.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "platform/anim/AnimationSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"

namespace platform {

namespace {
// Zero-length states chained by exit transitions would otherwise spin forever in one frame.
constexpr int kMaxTransitionsPerFrame = 8;
// Loops of one clip walked for events in one frame; a huge step skips the excess.
constexpr long kMaxLoopsPerFrame = 1000;
// Slack in seconds around exit points. ReadyTransition and NextExitPoint must share it: a point
// that NextExitPoint passes over as too close is one that ReadyTransition already counts as
// reached.
constexpr double kEpsilon = 1e-9;

}  // namespace

std::string Animator::Who() const {
    return "animator on '" + (Owner() ? Owner()->Name() : std::string("(detached)")) + "'";
}

// The key, not the message, decides what counts as a repeat, so a mistake made every frame gives
// one log line per animator.
void Animator::WarnOnce(const std::string& key, const std::string& message) const {
    if (std::find(warned_.begin(), warned_.end(), key) != warned_.end()) return;
    warned_.push_back(key);
    Log::Warning(message);
}

// ---- set-up ----

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    // Both checks throw before anything is assigned, so a refused controller leaves the old one
    // playing.
    if (!controller) throw std::invalid_argument(Who() + ": SetController needs a controller");
    controller->Validate();
    controller_ = std::move(controller);
    values_.clear();
    for (auto& p : controller_->Parameters()) values_.push_back(p.defaultValue);
    // Events still queued come from the old controller's clips. They go before Enter, which may
    // queue the new state's events at time 0.
    pending_.clear();
    Enter(controller_->StateIndex(controller_->DefaultState()), 0);
}

void Animator::SetSpeed(float speed) {
    if (!std::isfinite(speed) || speed < 0)
        throw std::invalid_argument(Who() + ": speed " + std::to_string(speed) +
                                    "; give 0 or more (0 pauses)");
    speed_ = speed;
}

void Animator::OnEnable() {
    AnimationSystem::Enlist(*this);
}

// Copies the whole component, then resets what belongs to the original alone. The copied current_
// stays valid because it points into the controller, which both now share.
std::shared_ptr<Component> Animator::Clone() const {
    auto copy = std::make_shared<Animator>(*this);
    copy->handlers_.clear();
    copy->pending_.clear();
    copy->warned_.clear();
    copy->pose_.Forget();
    copy->enlisted_ = false;
    return copy;
}

// ---- parameters ----

int Animator::Parameter(std::string_view name, ParameterType type, const char* use) const {
    // Gives the parameter's index, or -1 after a warning when there is no controller, no such name
    // or another type. Callers then skip the write, or read 0.
    if (!controller_) {
        WarnOnce("nocontroller", Who() + " has no controller yet: " + use + "('" +
                                     std::string(name) + "') does nothing; set one first");
        return -1;
    }
    const int i = controller_->ParameterIndex(name);
    if (i < 0) {
        WarnOnce("param:" + std::string(name), Who() + " has no parameter '" + std::string(name) +
                                                   "': check the name against its controller");
        return -1;
    }
    const ParameterType actual = controller_->Parameters()[i].type;
    if (actual != type) {
        WarnOnce("type:" + std::string(name),
                 Who() + ": '" + std::string(name) + "' is a " +
                     std::string(ParameterTypeName(actual)) + " parameter, not a " +
                     std::string(ParameterTypeName(type)) + "; " + use + " ignored");
        return -1;
    }
    return i;
}

void Animator::SetParameter(std::string_view name, ParameterType type, float value,
                            const char* use) {
    if (const int i = Parameter(name, type, use); i >= 0) values_[i] = value;
}

float Animator::ParameterValue(std::string_view name, ParameterType type, const char* use) const {
    const int i = Parameter(name, type, use);
    return i >= 0 ? values_[i] : 0.f;
}

void Animator::SetTrigger(std::string_view n) {
    SetParameter(n, ParameterType::Trigger, 1, "SetTrigger");
}
void Animator::ResetTrigger(std::string_view n) {
    SetParameter(n, ParameterType::Trigger, 0, "ResetTrigger");
}
bool Animator::IsTriggerSet(std::string_view n) const {
    return ParameterValue(n, ParameterType::Trigger, "IsTriggerSet") != 0;
}
void Animator::SetBool(std::string_view n, bool v) {
    SetParameter(n, ParameterType::Bool, v ? 1.f : 0.f, "SetBool");
}
bool Animator::GetBool(std::string_view n) const {
    return ParameterValue(n, ParameterType::Bool, "GetBool") != 0;
}
// Ints are stored as floats, so they are exact up to 16777216 in size.
void Animator::SetInt(std::string_view n, int v) {
    SetParameter(n, ParameterType::Int, static_cast<float>(v), "SetInt");
}
int Animator::GetInt(std::string_view n) const {
    return static_cast<int>(ParameterValue(n, ParameterType::Int, "GetInt"));
}
void Animator::SetFloat(std::string_view n, float v) {
    SetParameter(n, ParameterType::Float, v, "SetFloat");
}
float Animator::GetFloat(std::string_view n) const {
    return ParameterValue(n, ParameterType::Float, "GetFloat");
}

// ---- queries ----

const std::string& Animator::CurrentStateName() const {
    static const std::string kNone;
    return state_ >= 0 ? Current().name : kNone;
}

double Animator::NormalizedTime() const {
    if (state_ < 0) return 0;
    const double length = Current().Length();
    // A state without length reports 1, as if its play were over, which also avoids a division by
    // zero.
    return length > 0 ? time_ / length : 1.0;
}

double Animator::CurrentClipLength() const {
    return state_ >= 0 ? Current().Length() : 0;
}

double Animator::CurrentStateDuration() const {
    if (state_ < 0) return 0;
    // Both speeds multiply: a 3 s clip at animator speed 1.5 and state speed 2 takes 1 s. At 0 the
    // play never ends, hence infinity.
    const double speed = double(speed_) * Current().speed;
    if (speed <= 0) return std::numeric_limits<double>::infinity();
    return Current().Length() / speed;
}

double Animator::ClipLength(std::string_view clipName) const {
    std::string known;
    if (controller_)
        for (auto& c : controller_->Clips()) {
            if (c->Name() == clipName) return c->Length();
            known += (known.empty() ? "" : ", ") + ("'" + c->Name() + "'");
        }
    throw std::out_of_range(Who() + " has no clip '" + std::string(clipName) +
                            "' (its clips: " + (known.empty() ? "none" : known) + ")");
}

size_t Animator::ClipCount() const {
    return controller_ ? controller_->Clips().size() : 0;
}

double Animator::ClipLengthAt(size_t index) const {
    const size_t count = ClipCount();
    if (index >= count)
        throw std::out_of_range(Who() + " has " + std::to_string(count) +
                                " clips; there is no clip at position " + std::to_string(index));
    return controller_->Clips()[index]->Length();
}

// ---- playback ----

void Animator::PlayState(std::string_view name, double normalizedTime) {
    const int i = controller_ ? controller_->StateIndex(name) : -1;
    if (i < 0)
        throw std::invalid_argument(Who() + " has no state '" + std::string(name) +
                                    "' to play: check the name against its controller");
    // A negative, infinite or NaN start counts as 0. The time is not wrapped: 1.5 on a 2 s clip
    // starts the clock at 3 s, which is half way through the second loop, or the last frame if the
    // state does not loop.
    const double start = std::isfinite(normalizedTime) && normalizedTime > 0 ? normalizedTime : 0;
    Enter(i, start * controller_->States()[i].Length());
}

void Animator::OnEvent(std::string function, EventHandler handler) {
    for (auto& [name, h] : handlers_)
        if (name == function) {
            h = std::move(handler);
            return;
        }
    handlers_.emplace_back(std::move(function), std::move(handler));
}

// Makes a state current; its pose shows at the next WritePose. CollectEvents leaves out events
// exactly at its starting time, so those at time 0 are queued here, or a state entered at its
// start would miss them. A later start skips them.
void Animator::Enter(int state, double timeSeconds) {
    state_ = state;
    current_ = &controller_->States()[state];
    time_ = timeSeconds;
    if (timeSeconds > 0 || !Current().clip) return;
    for (auto& e : Current().clip->Events())
        if (e.timeSeconds <= 0) pending_.push_back(e);
}

// With no conditions the result is true, which lets a plain exit-time transition through.
bool Animator::ConditionsHold(const ResolvedMachine::Transition& t) const {
    for (auto& c : t.conditions) {
        const float v = values_[c.parameter];
        bool ok = false;
        switch (c.compare) {
            case Compare::IsTrue:
                ok = v != 0;
                break;
            case Compare::IsFalse:
                ok = v == 0;
                break;
            case Compare::Greater:
                ok = v > c.threshold;
                break;
            case Compare::Less:
                ok = v < c.threshold;
                break;
            case Compare::Equals:
                ok = v == c.threshold;
                break;
            case Compare::NotEqual:
                ok = v != c.threshold;
                break;
        }
        if (!ok) return false;
    }
    return true;
}

// The pointer leads into the controller's resolved machine and is good only until that is dropped,
// so Advance uses it at once.
const ResolvedMachine::Transition* Animator::ReadyTransition(bool exitTimeOnly) const {
    const ResolvedMachine::Leaving& leaving = controller_->Resolved().leaving[state_];
    for (const auto& t : exitTimeOnly ? leaving.onExitTime : leaving.all) {
        if (t.anyState && !t.canTransitionToSelf && t.to == state_) continue;
        if (t.hasExitTime) {
            // The clock is not wrapped, so on a looping 2 s clip an exit time of 1.5 is reached at
            // 3 s, in the second loop. A state without length passes this test at once.
            const double length = Current().Length();
            if (length > 0 && time_ < t.exitTime * length - kEpsilon) continue;
        }
        if (ConditionsHold(t)) return &t;
    }
    return nullptr;
}

// Finds the earliest exit point after `from` and up to `to` whose conditions hold, so that Advance
// can stop there; infinity means none. Testing conditions ahead is sound because parameters do not
// change while the clock moves.
double Animator::NextExitPoint(double from, double to) const {
    const double length = Current().Length();
    double next = std::numeric_limits<double>::infinity();
    for (const auto& t : controller_->Resolved().leaving[state_].onExitTime) {
        const double point = t.exitTime * length;
        if (point > from + kEpsilon && point <= to && ConditionsHold(t))
            next = std::min(next, point);
    }
    return next;
}

// Only the triggers this transition tested are reset; others stay set for later transitions.
void Animator::Take(const ResolvedMachine::Transition& t) {
    for (auto& c : t.conditions)
        if (controller_->Parameters()[c.parameter].type == ParameterType::Trigger)
            values_[c.parameter] = 0;
    Enter(t.to, 0);
}

// Queues the events after `from`, up to and including `to`. Leaving out the start keeps an event
// that lies exactly where one step stopped from being queued again by the next.
void Animator::CollectEvents(double from, double to) {
    const AnimatorState& cur = Current();
    if (!cur.clip || cur.clip->Events().empty() || to <= from) return;
    const double length = cur.Length();
    if (!cur.loop || length <= 0) {
        for (auto& e : cur.clip->Events())
            if (e.timeSeconds > from && e.timeSeconds <= to) pending_.push_back(e);
        return;
    }
    // Loop k shifts the event times by k lengths. For a 2 s clip with an event at 0.5 and a step
    // from 1.5 to 4.6, k runs from 0 to 2 and gives 0.5, 2.5 and 4.5; the last two are queued.
    const long first = static_cast<long>(std::floor(from / length));
    const long last =
        std::min(static_cast<long>(std::floor(to / length)), first + kMaxLoopsPerFrame);
    for (long k = first; k <= last; ++k)
        for (auto& e : cur.clip->Events()) {
            const double at = k * length + e.timeSeconds;
            if (at > from && at <= to) pending_.push_back(e);
        }
}

void Animator::Advance(double seconds) {
    if (!controller_ || state_ < 0) return;
    // Even a step of 0 goes on to check transitions, write the pose and fire queued events, so a
    // paused animator still reacts to triggers.
    double left = std::isfinite(seconds) && seconds > 0 ? seconds : 0;
    // Transitions on conditions alone are looked at once, at the start of the frame, so that a
    // state reached in this frame shows for at least one frame; exit times are met wherever
    // they fall inside the frame, the rest of the frame going to the next state.
    for (int hop = 0; hop < kMaxTransitionsPerFrame; ++hop) {
        if (const ResolvedMachine::Transition* t = ReadyTransition(hop > 0)) {
            Take(*t);
            continue;
        }
        const double speed = double(speed_) * Current().speed;
        if (left <= 0 || speed <= 0) break;
        const double target = time_ + left * speed;
        // With 0.5 s left, speed 2, the clock at 0 and an exit point at 0.6, the target is 1.0 and
        // the stop 0.6. That uses 0.3 s and leaves 0.2 s for the next state.
        const double stop = std::min(target, NextExitPoint(time_, target));
        CollectEvents(time_, stop);
        // `left` is time before the speeds are applied, since the next state may run at another
        // speed. Reaching the target sets it to exactly 0, so no rounding remainder starts another
        // tiny step.
        left = stop >= target ? 0 : left - (stop - time_) / speed;
        time_ = stop;
    }
    WritePose();
    FireEvents();
}

void Animator::WritePose() {
    const AnimatorState& cur = Current();
    if (!cur.clip || !Owner()) return;
    const double length = cur.Length();
    // At 5 s on a 2 s clip, a looping state shows second 1 and a held one stays at second 2.
    const double t = cur.loop && length > 0 ? std::fmod(time_, length) : std::min(time_, length);
    // Held here: a track's hooks may replace the controller, and with it the state's clip.
    const std::shared_ptr<const AnimationClip> clip = cur.clip;
    pose_.Apply(clip, t, *Owner(), [&](size_t track, const std::string& message) {
        WarnOnce("pose:" + clip->Name() + ":" + std::to_string(track),
                 Who() + ", clip '" + clip->Name() + "': " + message);
    });
}

void Animator::FireEvents() {
    if (pending_.empty()) return;
    // Taken out of the member first, because a handler may call PlayState or SetController, which
    // change pending_. Events queued that way wait for the next Advance.
    auto due = std::move(pending_);
    pending_.clear();
    for (auto& e : due) {
        // A copy, because the handler may itself call OnEvent and so move or replace the entry
        // being run.
        EventHandler handler;
        for (auto& [name, h] : handlers_)
            if (name == e.function) handler = h;
        if (!handler) {
            WarnOnce("event:" + e.function, Who() + ": clip event '" + e.function +
                                                "' has no handler: register one with OnEvent");
            continue;
        }
        Engine::Guard([&] { handler(e); });
    }
}

}  // namespace platform
