#include "platform/input/TouchAreas.h"

#include "platform/physics/PhysicsSystem.h"

namespace platform {

void TouchAreas::Refresh(const PhysicsSystem* physics) {
    areas_.clear();
    if (!physics) return;
    areas_.reserve(physics->Shapes().size());
    for (BoxShape* s : physics->Shapes())
        if (s->Owner()) areas_.push_back({s->Owner(), s->WorldBox(), s->CreationRank()});
}

SceneObject* TouchAreas::FrontMostAt(Vec2 world, const SortKeyProvider& sortKey) const {
    SceneObject* best = nullptr;
    SortKey bestKey;
    uint64_t bestRank = 0;
    for (const TouchArea& a : areas_) {
        SceneObject* o = a.object;
        if (!a.box.Contains(world) || o->IsDestroyed()) continue;
        const SortKey key = sortKey ? sortKey(*o) : SortKey{};
        if (best && (key < bestKey || (key == bestKey && a.rank < bestRank))) continue;
        best = o;
        bestKey = key;
        bestRank = a.rank;
    }
    return best;
}

bool TouchAreas::IsUnder(const SceneObject& object, Vec2 world) const {
    if (object.IsDestroyed()) return false;
    for (const TouchArea& a : areas_)
        if (a.object == &object && a.box.Contains(world)) return true;
    return false;
}

}  // namespace platform
