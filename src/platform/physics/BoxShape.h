#pragma once
/// A box touch shape: size and offset in the object's own units (the object's scale applies),
/// solid or a trigger area. It is part of the Body on its own object, or sits on a static body of
/// its own that follows the object when it has none. It is also a touch area for the pointer.
/// Trigger events (enter, stay on each later step, exit) are reported for every pair of shapes on
/// different bodies with at least one trigger and at least one moving (dynamic or kinematic) body,
/// to the components of both objects; exit also when a shape is disabled, destroyed or its object
/// deactivated. Layers filter both collisions and triggers: two shapes meet only when each one's
/// `CollidesWith` mask holds the other's layer.
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/physics/OrientedBox.h"

class b2Body;
class b2Fixture;

namespace platform {

class PhysicsSystem;

class BoxShape : public Component {
  public:
    static constexpr int kLayerCount = 16;
    static constexpr uint16_t kAllLayers = 0xFFFF;
    static constexpr uint16_t LayerBit(int layer) { return static_cast<uint16_t>(1u << layer); }

    Vec2 size{1, 1};
    Vec2 offset{};
    bool isTrigger = false;

    BoxShape();
    /// A clone copies the values and is a new shape (its own creation rank).
    BoxShape(const BoxShape& other);

    int Layer() const { return layer_; }
    /// Throws unless 0 <= layer < kLayerCount.
    void SetLayer(int layer);
    uint16_t CollidesWith() const { return collidesWith_; }
    void SetCollidesWith(uint16_t layerMask) { collidesWith_ = layerMask; }
    /// Whether the layer filter lets these two shapes meet.
    bool Interacts(const BoxShape& other) const;

    /// The shape in world space, from the object's transform now.
    OrientedBox WorldBox() const;
    /// Shapes created later rank higher (drawn on top when nothing else says).
    uint64_t CreationRank() const { return rank_; }
    /// Whether the shape is in the physics world (enabled, its object active, physics installed).
    bool InWorld() const { return fixture_ != nullptr; }

    void OnEnable() override;
    void OnDisable() override;

    LNL_CLONEABLE(BoxShape)

  private:
    friend class PhysicsSystem;
    struct Geometry {
        Vec2 halfExtents, centre;
        bool trigger = false;
        int layer = 0;
        uint16_t mask = 0;
        bool operator==(const Geometry&) const = default;
    };
    /// The fixture this shape needs now, in the frame of the body it sits on.
    Geometry WantedGeometry() const;

    uint64_t rank_ = 0;
    int layer_ = 0;
    uint16_t collidesWith_ = kAllLayers;
    b2Fixture* fixture_ = nullptr;
    b2Body* ownStatic_ = nullptr;  // the static body it sits on when its object has no Body
    Geometry built_;
    uint64_t id_ = 0;  // per stay in the world: trigger pairs are keyed by it
    Vec3 syncedPosition_;
    float syncedRotation_ = 0;
};

}  // namespace platform
