#pragma once
/// The trigger pairs that overlap, step after step: turns each step's overlaps into enter, stay
/// and exit events. Pairs are keyed by the shapes' ids, so the order of events is the same on
/// every run. A pair whose enter was never delivered (a shape left the world first) ends
/// without an exit.
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/physics/BoxShape.h"

namespace platform {

class TriggerPairs {
  public:
    enum class Phase { Enter, Stay, Exit };
    struct Pair {
        uint64_t lowId = 0, highId = 0;
        Ref<BoxShape> low, high;  // the shapes with those ids
        bool entered = false;
    };
    struct Event {
        Phase phase;
        uint64_t lowId, highId;
        Ref<BoxShape> a, b;  // a has the low id
    };

    /// Orders the pair's ids; `now` may hold a pair twice.
    static Pair Make(uint64_t idA, BoxShape& a, uint64_t idB, BoxShape& b);

    /// This step's overlaps replace the last step's. Events: exits first, then enters, then stays;
    /// they stay valid until the next Update. `now` gets back the old pairs' storage, emptied,
    /// so that a step allocates nothing once the buffers have grown.
    const std::vector<Event>& Update(std::vector<Pair>& now);
    /// The enter of this pair has been delivered: it is owed an exit.
    void MarkEntered(uint64_t lowId, uint64_t highId);
    /// Forgets every pair of a shape leaving the world; returns their exits.
    std::vector<Event> Remove(uint64_t id);
    /// Forgets the pairs for which `ends` holds and hands them over (their exits are the
    /// caller's to deliver, to those owed one).
    std::vector<Pair> Take(const std::function<bool(const Pair&)>& ends);
    size_t Count() const { return pairs_.size(); }

  private:
    std::vector<Pair> pairs_;  // sorted by (lowId, highId)
    std::vector<Event> events_, enters_, stays_;
};

}  // namespace platform
