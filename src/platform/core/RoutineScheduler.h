#pragma once
/// Owns the frames of every running routine and resumes them when their wait has elapsed.
/// Frames are destroyed only here and only while not executing, so stopping a routine from
/// anywhere (even from inside itself) is safe.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/Routine.h"

namespace platform {

class Component;
struct TimeState;

struct RoutineEntry {
    enum class Wake { Scaled, Real, Until, Other };
    Routine::Handle frame;
    Component* owner = nullptr;
    Wake wake = Wake::Scaled;
    int64_t wakeTicks = 0;
    int64_t notBeforeFrame = 0;
    std::function<bool()> until;
    std::shared_ptr<RoutineEntry> other;
    bool running = false;
    bool done = false;
    bool stopRequested = false;
};

class RoutineScheduler {
  public:
    explicit RoutineScheduler(const TimeState& time) : time_(time) {}
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    RoutineHandle Start(Component* owner, Routine routine);
    void Stop(const std::shared_ptr<RoutineEntry>& entry);
    void StopAllOf(const Component* owner);
    void StopAll();
    /// Resumes every routine whose wait has elapsed (step 5 of the frame).
    void Tick();
    size_t RunningCount() const;
    static std::shared_ptr<RoutineEntry> EntryOf(const RoutineHandle& h) { return h.entry_; }

    // Used by the awaiters of the routine being resumed.
    static RoutineEntry* CurrentEntry();
    const TimeState& Clock() const { return time_; }
    std::shared_ptr<RoutineEntry> Adopt(Component* owner, Routine::Handle frame);
    /// Runs the entry's next step; returns true once it has ended.
    bool Resume(const std::shared_ptr<RoutineEntry>& entry);

  private:
    bool Ready(const RoutineEntry& e) const;
    void Finish(RoutineEntry& e);
    void ResumeWaitersOf(const std::shared_ptr<RoutineEntry>& finished);

    const TimeState& time_;
    std::vector<std::shared_ptr<RoutineEntry>> entries_;
};

}  // namespace platform
