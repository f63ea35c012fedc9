// The engine's own trigger pass: Box2D reports no contact between a kinematic body and a static
// (or another kinematic) one, so the overlaps of every trigger pair are found here, after the step:
// sweep and prune over the shapes' boxes along x, then an exact test of the two turned boxes.
#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "platform/physics/BoxShape.h"
#include "platform/physics/OverlapEntry.h"
#include "platform/physics/PhysicsSystem.h"

namespace platform {

namespace {

bool FiltersMeet(const b2Filter& a, const b2Filter& b) {
    return (a.categoryBits & b.maskBits) && (b.categoryBits & a.maskBits);
}

// Half the length of a box's shadow on an axis.
float Reach(const OverlapEntry& e, b2Vec2 axis) {
    return e.halfX * std::fabs(b2Dot(e.axisX, axis)) + e.halfY * std::fabs(b2Dot(e.axisY, axis));
}

// Separating axes: two turned boxes are apart exactly when one of their four edge directions
// shows a gap between their shadows. Touching edges count as overlap.
bool BoxesOverlap(const OverlapEntry& a, const OverlapEntry& b) {
    const b2Vec2 d = b.centre - a.centre;
    for (const b2Vec2& axis : {a.axisX, a.axisY, b.axisX, b.axisY})
        if (std::fabs(b2Dot(d, axis)) > Reach(a, axis) + Reach(b, axis)) return false;
    return true;
}

bool MayPair(const OverlapEntry& a, const OverlapEntry& b) {
    return a.body != b.body && (a.moving || b.moving) && (a.trigger || b.trigger) &&
           FiltersMeet(a.filter, b.filter);
}

}  // namespace

void PhysicsSystem::FindOverlaps() {
    auto& entries = overlapEntries_;
    auto& pairs = overlaps_;
    entries.clear();
    pairs.clear();
    for (BoxShape* s : shapes_) {
        const b2Fixture* f = s->fixture_;
        if (f->GetFilterData().maskBits == 0) continue;  // meets nothing
        const b2Body* body = f->GetBody();
        const b2Transform& xf = body->GetTransform();
        OverlapEntry e{s,
                       body,
                       body->GetType() != b2_staticBody,
                       f->IsSensor(),
                       f->GetFilterData(),
                       {},
                       xf.q.GetXAxis(),
                       xf.q.GetYAxis(),
                       s->built_.halfExtents.x,
                       s->built_.halfExtents.y,
                       0,
                       0,
                       0,
                       0};
        e.centre = b2Mul(xf, b2Vec2(s->built_.centre.x, s->built_.centre.y));
        const float rx = Reach(e, {1, 0}), ry = Reach(e, {0, 1});
        e.minX = e.centre.x - rx, e.maxX = e.centre.x + rx;
        e.minY = e.centre.y - ry, e.maxY = e.centre.y + ry;
        entries.push_back(e);
    }
    std::sort(entries.begin(), entries.end(),
              [](const OverlapEntry& a, const OverlapEntry& b) { return a.minX < b.minX; });
    for (size_t i = 0; i < entries.size(); ++i) {
        const OverlapEntry& a = entries[i];
        for (size_t j = i + 1; j < entries.size() && entries[j].minX <= a.maxX; ++j) {
            const OverlapEntry& b = entries[j];
            if (b.minY > a.maxY || a.minY > b.maxY || !MayPair(a, b)) continue;
            if (BoxesOverlap(a, b))
                pairs.push_back(TriggerPairs::Make(a.shape->id_, *a.shape, b.shape->id_, *b.shape));
        }
    }
}

}  // namespace platform
