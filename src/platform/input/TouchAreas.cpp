#include "platform/input/TouchAreas.h"

#include "platform/physics/PhysicsSystem.h"

namespace platform {

TouchAreas TouchAreas::Snapshot(const PhysicsSystem* physics) {
    TouchAreas out;
    if (!physics) return out;
    out.areas_.reserve(physics->Shapes().size());
    for (BoxShape* s : physics->Shapes())
        if (s->Owner())
            out.areas_.push_back({Ref<SceneObject>(s->Owner()), s->WorldBox(), s->CreationRank()});
    return out;
}

SceneObject* TouchAreas::FrontMostAt(Vec2 world, const SortKeyProvider& sortKey) const {
    SceneObject* best = nullptr;
    SortKey bestKey;
    uint64_t bestRank = 0;
    for (const TouchArea& a : areas_) {
        if (!a.box.Contains(world)) continue;
        SceneObject* o = a.object.Get();
        if (!o) continue;
        const SortKey key = sortKey ? sortKey(*o) : SortKey{};
        if (best && (key < bestKey || (key == bestKey && a.rank < bestRank))) continue;
        best = o;
        bestKey = key;
        bestRank = a.rank;
    }
    return best;
}

bool TouchAreas::IsUnder(const SceneObject& object, Vec2 world) const {
    for (const TouchArea& a : areas_)
        if (a.box.Contains(world) && a.object == &object) return true;
    return false;
}

}  // namespace platform
