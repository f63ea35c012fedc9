#include "platform/physics/BoxShape.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "platform/core/SceneObject.h"
#include "platform/physics/PhysicsSystem.h"

namespace platform {

namespace {
uint64_t g_nextRank = 1;
// Box2D cannot take a box without area; a vanishing touch area stays a point-sized one.
constexpr float kSmallestHalfExtent = 0.001f;
}  // namespace

BoxShape::BoxShape() : rank_(g_nextRank++) {}

BoxShape::BoxShape(const BoxShape& other)
    : Component(other),
      size(other.size),
      offset(other.offset),
      isTrigger(other.isTrigger),
      rank_(g_nextRank++),
      layer_(other.layer_),
      collidesWith_(other.collidesWith_) {}

void BoxShape::SetLayer(int layer) {
    if (layer < 0 || layer >= kLayerCount)
        throw std::invalid_argument("BoxShape layer " + std::to_string(layer) +
                                    " does not exist: use a layer from 0 to " +
                                    std::to_string(kLayerCount - 1));
    layer_ = layer;
}

bool BoxShape::Interacts(const BoxShape& other) const {
    return (collidesWith_ & LayerBit(other.layer_)) && (other.collidesWith_ & LayerBit(layer_));
}

OrientedBox BoxShape::WorldBox() const {
    const SceneObject& o = Obj();
    const Vec3 s = o.LossyScale();
    return {o.TransformPoint(offset),
            {std::fabs(size.x * s.x) / 2, std::fabs(size.y * s.y) / 2},
            o.RotationZ() * kDegToRad};
}

BoxShape::Geometry BoxShape::WantedGeometry() const {
    const Vec3 s = Obj().LossyScale();
    Geometry g;
    g.halfExtents = {std::fmax(std::fabs(size.x * s.x) / 2, kSmallestHalfExtent),
                     std::fmax(std::fabs(size.y * s.y) / 2, kSmallestHalfExtent)};
    g.centre = {offset.x * s.x, offset.y * s.y};
    g.trigger = isTrigger;
    g.layer = layer_;
    g.mask = collidesWith_;
    return g;
}

void BoxShape::OnEnable() {
    PhysicsSystem::Require("BoxShape").AddShape(*this);
}

void BoxShape::OnDisable() {
    if (auto* physics = PhysicsSystem::Current()) physics->RemoveShape(*this);
}

}  // namespace platform
