#pragma once
/// A physics body (Box2D behind it), in world units under gravity (0, -9.81). Dynamic by default,
/// or kinematic: moved only by its velocity and by game code. Its mass is 1 unless told, and stays
/// so across kinematic/dynamic switches. The object's transform drives the body when game code
/// moves the object (a teleport that keeps the velocity); after each physics step the body drives
/// the transform. Needs the physics system (InstallPhysics) of the running engine.
/// Until the body joins the world (object inactive, or still being built) the values are kept and
/// impulses add to the velocity it starts with. Angles are in degrees, as in the transform.
#include "platform/core/Component.h"
#include "platform/core/Math.h"

class b2Body;

namespace platform {

class PhysicsSystem;

class Body : public Component {
  public:
    Body() = default;
    /// A clone copies the settings (type, mass, gravity scale) and starts at rest.
    Body(const Body& other);

    bool IsKinematic() const { return kinematic_; }
    void SetKinematic(bool kinematic);

    /// Changes the velocity by impulse / mass at once; kinematic bodies ignore impulses.
    void AddImpulse(Vec2 impulse);
    /// Changes the angular velocity by impulse / rotational inertia; kinematic bodies ignore it.
    void AddAngularImpulse(float impulse);

    /// World units per second.
    Vec2 Velocity() const;
    void SetVelocity(Vec2 velocity);
    /// Degrees per second, counter-clockwise.
    float AngularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);

    float GravityScale() const { return gravityScale_; }
    void SetGravityScale(float scale);

    float Mass() const { return mass_; }
    /// Throws when the mass is not above 0.
    void SetMass(float kilograms);

    void OnEnable() override;
    void OnDisable() override;

    LNL_CLONEABLE(Body)

  private:
    friend class PhysicsSystem;
    /// Box2D recomputes the mass from the shapes on every type or shape change: put ours back.
    void RestoreMass();

    b2Body* handle_ = nullptr;  // set while the body is in the world
    bool kinematic_ = false;
    float mass_ = 1;
    float gravityScale_ = 1;
    Vec2 velocity_;              // kept while out of the world
    float angularVelocity_ = 0;  // degrees per second, kept while out of the world
    float pendingAngularImpulse_ = 0;
    Vec3 syncedPosition_;  // the transform as the physics last saw it
    float syncedRotation_ = 0;
};

}  // namespace platform
