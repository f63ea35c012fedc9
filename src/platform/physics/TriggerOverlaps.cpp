// The engine's own trigger pass: Box2D reports no contact between a kinematic body and a static
// (or another kinematic) one, so the overlaps of every trigger pair are found here, after the step,
// from the broadphase and an exact shape test.
#include <box2d/box2d.h>

#include "platform/physics/BoxShape.h"
#include "platform/physics/PhysicsSystem.h"

namespace platform {

namespace {

bool Moving(const b2Body* b) {
    return b->GetType() != b2_staticBody;
}

bool FiltersMeet(const b2Filter& a, const b2Filter& b) {
    return (a.categoryBits & b.maskBits) && (b.categoryBits & a.maskBits);
}

struct Candidates : b2QueryCallback {
    std::vector<b2Fixture*> found;
    bool ReportFixture(b2Fixture* f) override {
        found.push_back(f);
        return true;
    }
};

}  // namespace

std::vector<TriggerPairs::Pair> PhysicsSystem::FindOverlaps() const {
    // A pair needs a trigger and a moving body, so the broadphase is asked either around every
    // trigger or around every moving shape, whichever are fewer. A shape that the layers keep
    // away from every trigger need not ask at all.
    size_t triggers = 0, moving = 0;
    uint16_t triggerLayers = 0, triggerMasks = 0;
    for (const BoxShape* s : shapes_) {
        const b2Fixture* f = s->fixture_;
        if (f->IsSensor()) {
            ++triggers;
            triggerLayers |= f->GetFilterData().categoryBits;
            triggerMasks |= f->GetFilterData().maskBits;
        }
        if (Moving(f->GetBody())) ++moving;
    }
    const bool aroundTriggers = triggers <= moving;
    auto asks = [&](const b2Fixture* f) {
        const b2Filter& filter = f->GetFilterData();
        if (filter.maskBits == 0) return false;
        if (aroundTriggers) return f->IsSensor();
        return Moving(f->GetBody()) && (f->IsSensor() || ((filter.categoryBits & triggerMasks) &&
                                                          (filter.maskBits & triggerLayers)));
    };
    std::vector<TriggerPairs::Pair> pairs;
    Candidates near;
    for (BoxShape* s : shapes_) {
        b2Fixture* mine = s->fixture_;
        if (!asks(mine)) continue;
        const b2Body* body = mine->GetBody();
        b2AABB box;
        mine->GetShape()->ComputeAABB(&box, body->GetTransform(), 0);
        near.found.clear();
        world_->QueryAABB(&near, box);
        for (b2Fixture* other : near.found) {
            const b2Body* theirs = other->GetBody();
            if (theirs == body || (!Moving(body) && !Moving(theirs))) continue;
            if (!mine->IsSensor() && !other->IsSensor()) continue;
            BoxShape* o = reinterpret_cast<BoxShape*>(other->GetUserData().pointer);
            if (asks(other) && o->id_ < s->id_) continue;  // that one reports the pair
            if (!FiltersMeet(mine->GetFilterData(), other->GetFilterData())) continue;
            if (b2TestOverlap(mine->GetShape(), 0, other->GetShape(), 0, body->GetTransform(),
                              theirs->GetTransform()))
                pairs.push_back(TriggerPairs::Make(s->id_, *s, o->id_, *o));
        }
    }
    return pairs;
}

}  // namespace platform
