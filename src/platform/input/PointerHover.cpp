#include "platform/input/PointerHover.h"

#include <algorithm>

#include "platform/physics/EventDelivery.h"

namespace platform {

bool PointerHover::IsOver(const SceneObject& object) const {
    return std::any_of(over_.begin(), over_.end(),
                       [&](const Ref<SceneObject>& h) { return Is(h, object); });
}

void PointerHover::Enter(SceneObject& object) {
    over_.emplace_back(object);
    ++hooksSent_;
    SendToComponents(object, [](Component& c) { c.OnPointerEnter(); });
}

void PointerHover::Exit(SceneObject& object) {
    std::erase_if(over_, [&](const Ref<SceneObject>& h) { return Is(h, object); });
    ++hooksSent_;
    SendToComponents(object, [](Component& c) { c.OnPointerExit(); });
}

void PointerHover::JumpTo(const TouchAreas& areas, Vec2 world) {
    // No hook has run yet, so every object named here is alive and compares by address.
    auto under = [&](const SceneObject* o) {
        return std::find(underNow_.begin(), underNow_.end(), o) != underNow_.end();
    };
    underNow_.clear();
    for (const TouchArea& a : areas.All())
        if (a.box.Contains(world) && !a.object->IsDestroyed() && !under(a.object))
            underNow_.push_back(a.object);
    // Destroyed: nobody to tell.
    std::erase_if(over_, [](const Ref<SceneObject>& h) { return !h; });
    const bool leaves = std::any_of(over_.begin(), over_.end(),
                                    [&](const Ref<SceneObject>& h) { return !under(h.Address()); });
    if (!leaves && underNow_.size() == over_.size()) return;   // over the same objects as before
    for (SceneObject* o : underNow_) under_.emplace_back(*o);  // exits may destroy them
    if (leaves) {
        was_.assign(over_.begin(), over_.end());  // exits change over_
        for (const Ref<SceneObject>& h : was_)
            if (SceneObject* o = h.Get(); o && IsOver(*o) && !under(o)) Exit(*o);
        was_.clear();
    }
    for (const Ref<SceneObject>& h : under_)
        if (SceneObject* o = h.Get(); o && !IsOver(*o)) Enter(*o);
    under_.clear();
}

size_t PointerHover::IndexOnPath(SceneObject& object) {
    for (size_t i = 0; i < onPath_.size(); ++i)
        if (onPath_[i].Address() == &object) return i;
    onPath_.emplace_back(object);
    inside_.push_back(0);
    return onPath_.size() - 1;
}

void PointerHover::MoveAlong(const TouchAreas& areas, Vec2 from, Vec2 to) {
    // Read the path before the hooks of its start run: until then every area's object exists.
    for (const TouchArea& a : areas.All()) {
        const auto stretch = a.box.Clip(from, to);
        if (!stretch || a.object->IsDestroyed()) continue;
        const size_t i = IndexOnPath(*a.object);
        if (stretch->first > 0)
            crossings_.push_back({stretch->first, +1, i});
        else
            ++inside_[i];
        if (stretch->second < 1) crossings_.push_back({stretch->second, -1, i});
    }
    JumpTo(areas, from);
    // An object those hooks destroyed is off the path, as if it had never been on it.
    std::erase_if(crossings_, [&](const Crossing& c) { return !onPath_[c.object].Get(); });
    // In path order; where two areas of one object meet, into the next before out of the last.
    std::sort(crossings_.begin(), crossings_.end(), [](const Crossing& x, const Crossing& y) {
        return x.t != y.t ? x.t < y.t : x.delta > y.delta;
    });
    for (const Crossing& c : crossings_) {
        int& n = inside_[c.object];
        n += c.delta;
        SceneObject* o = onPath_[c.object].Get();
        if (!o) continue;
        if (c.delta > 0 && n == 1 && !IsOver(*o)) Enter(*o);
        if (c.delta < 0 && n == 0 && IsOver(*o)) Exit(*o);
    }
    onPath_.clear();
    inside_.clear();
    crossings_.clear();
}

void PointerHover::Leave() {
    was_.assign(over_.begin(), over_.end());  // exits change over_
    for (const Ref<SceneObject>& h : was_)
        if (SceneObject* o = h.Get()) Exit(*o);
    was_.clear();
    over_.clear();
}

}  // namespace platform
