#pragma once
/// The physics of one engine: owns the Box2D world, keeps bodies and transforms in step, and
/// reports trigger overlaps. Install it once per engine and keep the owner for the engine's life
/// (destroy it before the engine):
///     Engine engine;
///     auto physics = platform::InstallPhysics(engine);
/// Each physics step: transforms that game code moved are copied into their bodies, Box2D steps,
/// the moving bodies' poses go back into their transforms, then the overlaps of every trigger
/// pair are found by the engine itself (Box2D reports nothing between a kinematic body and a
/// static trigger) and the events are delivered, after the step: exits, then enters, then stays.
/// Exits caused by a shape leaving the world (disabled, destroyed, object deactivated) are
/// delivered at once. A scene being unloaded ends its pairs quietly; only an object kept across
/// scenes hears the exit of its pair with one of the scene's.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/EngineSystem.h"
#include "platform/core/Math.h"
#include "platform/physics/TriggerPairs.h"

class b2Body;
class b2World;

namespace platform {

class Body;
class BoxShape;
class Engine;
class SceneObject;
struct OverlapEntry;  // OverlapEntry.h, for the physics sources only

class PhysicsSystem : public EngineSystem {
  public:
    static constexpr Vec2 kDefaultGravity{0, -9.81f};

    explicit PhysicsSystem(Engine& engine);
    ~PhysicsSystem() override;
    PhysicsSystem(const PhysicsSystem&) = delete;
    PhysicsSystem& operator=(const PhysicsSystem&) = delete;

    /// The physics installed on that engine, or nullptr.
    static PhysicsSystem* For(const Engine& engine);
    /// The physics of the running engine, or nullptr.
    static PhysicsSystem* Current();
    /// Current(), or a configuration error telling `user` to install the physics.
    static PhysicsSystem& Require(const char* user);

    Vec2 Gravity() const;
    void SetGravity(Vec2 gravity);
    /// The shapes in the world, in the order they joined it.
    const std::vector<BoxShape*>& Shapes() const { return shapes_; }
    /// Trigger pairs overlapping since the last step.
    size_t TriggerPairCount() const { return pairs_.Count(); }

    void PhysicsStep(double seconds) override;
    void ComponentGone(Component& component) override;
    void SceneUnloading() override;

    // Bodies and shapes join and leave the world as they are enabled and disabled.
    void AddBody(Body& body);
    void RemoveBody(Body& body);
    void AddShape(BoxShape& shape);
    void RemoveShape(BoxShape& shape);

  private:
    struct Filter;
    void SyncFromTransforms();
    void SyncToTransforms();
    /// This step's trigger overlaps, into overlaps_.
    void FindOverlaps();
    void Deliver(const std::vector<TriggerPairs::Event>& events);
    static void SendTrigger(TriggerPairs::Phase phase, BoxShape& to, BoxShape& other);
    /// Builds the shape's fixture on its object's Body, or on a static body of its own.
    void Attach(BoxShape& shape);
    void Detach(BoxShape& shape);
    static Body* BodyInWorld(const SceneObject& object);

    Engine& engine_;
    std::unique_ptr<Filter> filter_;
    std::unique_ptr<b2World> world_;
    std::vector<Body*> bodies_;
    std::vector<BoxShape*> shapes_;
    TriggerPairs pairs_;
    // Scratch of the overlap pass, kept between steps so that a step allocates nothing.
    std::vector<TriggerPairs::Pair> overlaps_;
    std::vector<OverlapEntry> overlapEntries_;
    uint64_t nextShapeId_ = 1;
};

/// Creates the physics of `engine`, which runs it in every physics step from now on.
std::unique_ptr<PhysicsSystem> InstallPhysics(Engine& engine);

}  // namespace platform
