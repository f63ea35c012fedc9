#pragma once
/// A shape as the trigger overlap pass sees it in one step: where it is now, and what it may
/// meet. Only the physics sources include this (it speaks Box2D).
#include <box2d/box2d.h>

namespace platform {

class BoxShape;

struct OverlapEntry {
    BoxShape* shape;
    const b2Body* body;
    bool moving, trigger;
    b2Filter filter;
    b2Vec2 centre, axisX, axisY;  // the box's centre and its own unit axes, in the world
    float halfX, halfY;
    float minX, maxX, minY, maxY;
};

}  // namespace platform
