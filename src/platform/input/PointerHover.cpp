#include "platform/input/PointerHover.h"

#include <algorithm>
#include <unordered_map>

#include "platform/physics/EventDelivery.h"

namespace platform {

bool PointerHover::IsOver(const SceneObject& object) const {
    return std::any_of(over_.begin(), over_.end(), [&](auto& r) { return r == &object; });
}

void PointerHover::Enter(SceneObject& object) {
    over_.emplace_back(object);
    SendToComponents(object, [](Component& c) { c.OnPointerEnter(); });
}

void PointerHover::Exit(SceneObject& object) {
    std::erase_if(over_, [&](auto& r) { return r == &object; });
    SendToComponents(object, [](Component& c) { c.OnPointerExit(); });
}

void PointerHover::JumpTo(const TouchAreas& areas, Vec2 world) {
    std::vector<Ref<SceneObject>> under;
    for (const TouchArea& a : areas.All())
        if (a.box.Contains(world) && a.object &&
            std::find(under.begin(), under.end(), a.object) == under.end())
            under.push_back(a.object);
    std::erase_if(over_, [](auto& r) { return r == nullptr; });  // destroyed: nobody to tell
    const std::vector<Ref<SceneObject>> was = over_;
    for (auto& r : was)
        if (SceneObject* o = r.Get();
            o && IsOver(*o) && std::find(under.begin(), under.end(), r) == under.end())
            Exit(*o);
    for (auto& r : under)
        if (SceneObject* o = r.Get(); o && !IsOver(*o)) Enter(*o);
}

void PointerHover::MoveAlong(const TouchAreas& areas, Vec2 from, Vec2 to) {
    JumpTo(areas, from);
    struct Crossing {
        float t;
        int delta;  // +1 into an area, -1 out of it
        size_t object;
    };
    std::vector<Ref<SceneObject>> objects;
    std::vector<int> inside;  // per object: how many of its areas hold the pointer
    std::unordered_map<const SceneObject*, size_t> index;
    std::vector<Crossing> crossings;
    for (const TouchArea& a : areas.All()) {
        const auto stretch = a.box.Clip(from, to);
        if (!stretch) continue;
        SceneObject* o = a.object.Get();
        if (!o) continue;
        auto [it, added] = index.try_emplace(o, objects.size());
        if (added) {
            objects.emplace_back(*o);
            inside.push_back(0);
        }
        if (stretch->first > 0)
            crossings.push_back({stretch->first, +1, it->second});
        else
            ++inside[it->second];
        if (stretch->second < 1) crossings.push_back({stretch->second, -1, it->second});
    }
    // In path order; where two areas of one object meet, into the next before out of the last.
    std::sort(crossings.begin(), crossings.end(), [](const Crossing& x, const Crossing& y) {
        return x.t != y.t ? x.t < y.t : x.delta > y.delta;
    });
    for (const Crossing& c : crossings) {
        int& n = inside[c.object];
        n += c.delta;
        SceneObject* o = objects[c.object].Get();
        if (!o) continue;
        if (c.delta > 0 && n == 1 && !IsOver(*o)) Enter(*o);
        if (c.delta < 0 && n == 0 && IsOver(*o)) Exit(*o);
    }
}

void PointerHover::Leave() {
    const std::vector<Ref<SceneObject>> was = over_;
    for (auto& r : was)
        if (SceneObject* o = r.Get()) Exit(*o);
    over_.clear();
}

}  // namespace platform
