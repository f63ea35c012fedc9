#include "platform/core/RoutineScheduler.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace platform {

namespace {
// The stack of routines being resumed: a routine that awaits a sub-routine resumes it nested.
std::vector<RoutineEntry*> g_running;
}  // namespace

RoutineScheduler::~RoutineScheduler() {
    StopAll();
}

RoutineEntry* RoutineScheduler::CurrentEntry() {
    return g_running.empty() ? nullptr : g_running.back();
}

std::shared_ptr<RoutineEntry> RoutineScheduler::Adopt(Component* owner, Routine::Handle frame) {
    auto e = std::make_shared<RoutineEntry>();
    e->frame = frame;
    e->owner = owner;
    frame.promise().entry = e.get();
    entries_.push_back(e);
    return e;
}

RoutineHandle RoutineScheduler::Start(Component* owner, Routine routine) {
    auto e = Adopt(owner, routine.Release());
    Resume(e);
    RoutineHandle h;
    h.entry_ = e;
    return h;
}

bool RoutineScheduler::Resume(const std::shared_ptr<RoutineEntry>& entry) {
    RoutineEntry& e = *entry;
    if (e.done) return true;
    e.running = true;
    g_running.push_back(&e);
    e.frame.resume();
    g_running.pop_back();
    e.running = false;
    if (e.frame.done() || e.stopRequested) {
        Finish(e);
        ResumeWaitersOf(entry);
    }
    return e.done;
}

void RoutineScheduler::ResumeWaitersOf(const std::shared_ptr<RoutineEntry>& finished) {
    // A routine waiting for this one carries on in the same frame, as a nested call would.
    for (size_t i = 0; i < entries_.size(); ++i) {
        auto w = entries_[i];
        if (!w->done && !w->running && w->wake == RoutineEntry::Wake::Other && w->other == finished)
            Resume(w);
    }
}

void RoutineScheduler::Finish(RoutineEntry& e) {
    if (e.done) return;
    e.done = true;
    if (e.frame) {
        if (auto err = e.frame.promise().error) {
            try {
                std::rethrow_exception(err);
            } catch (const std::exception& ex) {
                Log::Error(ex.what());
            } catch (...) {
                Log::Error("a routine ended with an unknown exception");
            }
        }
        e.frame.destroy();
        e.frame = {};
    }
    e.other.reset();
    e.until = nullptr;
}

void RoutineScheduler::Stop(const std::shared_ptr<RoutineEntry>& entry) {
    if (!entry || entry->done) return;
    if (entry->running) {
        entry->stopRequested = true;  // its frame is executing: end it when it suspends
        return;
    }
    Finish(*entry);
}

void RoutineScheduler::StopAllOf(const Component* owner) {
    for (size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i]->owner == owner) Stop(entries_[i]);
}

void RoutineScheduler::StopAll() {
    for (size_t i = 0; i < entries_.size(); ++i) Stop(entries_[i]);
    entries_.clear();
}

bool RoutineScheduler::Ready(const RoutineEntry& e) const {
    if (e.running || e.done) return false;
    if (time_.frameCount < e.notBeforeFrame) return false;
    switch (e.wake) {
        case RoutineEntry::Wake::Scaled:
            return time_.scaledTicks >= e.wakeTicks;
        case RoutineEntry::Wake::Real:
            return time_.realTicks >= e.wakeTicks;
        case RoutineEntry::Wake::Until: {
            bool ok = false;
            Engine::Guard([&] { ok = e.until(); });
            return ok;
        }
        case RoutineEntry::Wake::Other:
            return !e.other || e.other->done;
    }
    return false;
}

void RoutineScheduler::Tick() {
    // Routines started during this walk ran their first step already and wait for a later frame.
    const size_t count = entries_.size();
    for (size_t i = 0; i < count && i < entries_.size(); ++i) {
        auto e = entries_[i];
        if (Ready(*e)) Resume(e);
    }
    entries_.erase(
        std::remove_if(entries_.begin(), entries_.end(), [](const auto& e) { return e->done; }),
        entries_.end());
}

size_t RoutineScheduler::RunningCount() const {
    return std::count_if(entries_.begin(), entries_.end(), [](const auto& e) { return !e->done; });
}

// ---- awaiters ----

namespace {
RoutineEntry& Running(const char* what) {
    RoutineEntry* e = RoutineScheduler::CurrentEntry();
    if (!e)
        throw std::logic_error(std::string(what) +
                               " awaited outside a started routine: start it with StartRoutine");
    return *e;
}
}  // namespace

void WaitAwaiter::await_suspend(std::coroutine_handle<>) const {
    RoutineEntry& e = Running("Wait");
    const TimeState& t = Engine::Current().TimeData();
    e.wake = realtime ? RoutineEntry::Wake::Real : RoutineEntry::Wake::Scaled;
    e.wakeTicks = (realtime ? t.realTicks : t.scaledTicks) + ticks;
    e.notBeforeFrame = t.frameCount + 1;
}

void WaitUntilAwaiter::await_suspend(std::coroutine_handle<>) const {
    RoutineEntry& e = Running("WaitUntil");
    e.wake = RoutineEntry::Wake::Until;
    e.until = condition;
    e.notBeforeFrame = Engine::Current().TimeData().frameCount + 1;
}

WaitAwaiter Wait(double seconds) {
    return {SecondsToTicks(seconds < 0 ? 0 : seconds), false};
}
WaitAwaiter WaitRealtime(double seconds) {
    return {SecondsToTicks(seconds < 0 ? 0 : seconds), true};
}
WaitAwaiter NextFrame() {
    return {0, false};
}
WaitUntilAwaiter WaitUntil(std::function<bool()> condition) {
    return {std::move(condition)};
}

bool Routine::await_suspend(std::coroutine_handle<>) {
    RoutineEntry& parent = Running("a sub-routine");
    auto& sched = Engine::Current().Routines();
    auto child = sched.Adopt(parent.owner, Release());
    if (sched.Resume(child)) return false;  // finished in its first step: carry on at once
    parent.wake = RoutineEntry::Wake::Other;
    parent.other = child;
    parent.notBeforeFrame = 0;
    return true;
}

bool RoutineHandle::IsRunning() const {
    return entry_ && !entry_->done;
}

void RoutineHandle::await_suspend(std::coroutine_handle<>) const {
    RoutineEntry& e = Running("a routine handle");
    e.wake = RoutineEntry::Wake::Other;
    e.other = entry_;
    e.notBeforeFrame = 0;
}

}  // namespace platform
