#include "platform/physics/TriggerPairs.h"

#include <algorithm>
#include <utility>

namespace platform {

namespace {
bool Before(const TriggerPairs::Pair& x, const TriggerPairs::Pair& y) {
    return x.lowId != y.lowId ? x.lowId < y.lowId : x.highId < y.highId;
}
bool Same(const TriggerPairs::Pair& x, const TriggerPairs::Pair& y) {
    return x.lowId == y.lowId && x.highId == y.highId;
}
TriggerPairs::Event EventOf(TriggerPairs::Phase phase, const TriggerPairs::Pair& p) {
    return {phase, p.lowId, p.highId, p.low, p.high};
}
}  // namespace

TriggerPairs::Pair TriggerPairs::Make(uint64_t idA, BoxShape& a, uint64_t idB, BoxShape& b) {
    if (idA < idB) return {idA, idB, Ref<BoxShape>(a), Ref<BoxShape>(b)};
    return {idB, idA, Ref<BoxShape>(b), Ref<BoxShape>(a)};
}

const std::vector<TriggerPairs::Event>& TriggerPairs::Update(std::vector<Pair>& now) {
    std::sort(now.begin(), now.end(), Before);
    now.erase(std::unique(now.begin(), now.end(), Same), now.end());
    events_.clear(), enters_.clear(), stays_.clear();
    size_t i = 0, j = 0;
    while (i < pairs_.size() || j < now.size()) {
        if (j == now.size() || (i < pairs_.size() && Before(pairs_[i], now[j]))) {
            if (pairs_[i].entered) events_.push_back(EventOf(Phase::Exit, pairs_[i]));
            ++i;
        } else if (i == pairs_.size() || Before(now[j], pairs_[i])) {
            enters_.push_back(EventOf(Phase::Enter, now[j]));
            ++j;
        } else {
            now[j].entered = pairs_[i].entered;
            if (now[j].entered) stays_.push_back(EventOf(Phase::Stay, now[j]));
            ++i, ++j;
        }
    }
    pairs_.swap(now);
    now.clear();
    events_.insert(events_.end(), enters_.begin(), enters_.end());
    events_.insert(events_.end(), stays_.begin(), stays_.end());
    return events_;
}

void TriggerPairs::MarkEntered(uint64_t lowId, uint64_t highId) {
    const Pair key{lowId, highId, {}, {}, false};
    auto it = std::lower_bound(pairs_.begin(), pairs_.end(), key, Before);
    if (it != pairs_.end() && Same(*it, key)) it->entered = true;
}

std::vector<TriggerPairs::Event> TriggerPairs::Remove(uint64_t id) {
    std::vector<Event> exits;
    std::erase_if(pairs_, [&](const Pair& p) {
        if (p.lowId != id && p.highId != id) return false;
        if (p.entered) exits.push_back(EventOf(Phase::Exit, p));
        return true;
    });
    return exits;
}

std::vector<TriggerPairs::Pair> TriggerPairs::Take(const std::function<bool(const Pair&)>& ends) {
    std::vector<Pair> taken;
    std::erase_if(pairs_, [&](const Pair& p) {
        if (!ends(p)) return false;
        taken.push_back(p);
        return true;
    });
    return taken;
}

}  // namespace platform
