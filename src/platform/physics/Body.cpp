#include "platform/physics/Body.h"

#include <box2d/box2d.h>

#include <stdexcept>
#include <string>

#include "platform/physics/PhysicsSystem.h"

namespace platform {

Body::Body(const Body& other)
    : Component(other),
      kinematic_(other.kinematic_),
      mass_(other.mass_),
      gravityScale_(other.gravityScale_) {}

void Body::SetKinematic(bool kinematic) {
    if (kinematic == kinematic_) return;
    kinematic_ = kinematic;
    if (!handle_) return;
    handle_->SetType(kinematic ? b2_kinematicBody : b2_dynamicBody);
    RestoreMass();
}

void Body::AddImpulse(Vec2 impulse) {
    if (kinematic_) return;
    if (handle_)
        handle_->ApplyLinearImpulseToCenter({impulse.x, impulse.y}, true);
    else
        velocity_ += impulse / mass_;
}

void Body::AddAngularImpulse(float impulse) {
    if (kinematic_) return;
    if (handle_)
        handle_->ApplyAngularImpulse(impulse, true);
    else
        pendingAngularImpulse_ += impulse;  // the inertia is known once the shapes are in
}

Vec2 Body::Velocity() const {
    if (!handle_) return velocity_;
    const b2Vec2 v = handle_->GetLinearVelocity();
    return {v.x, v.y};
}

void Body::SetVelocity(Vec2 velocity) {
    if (handle_)
        handle_->SetLinearVelocity({velocity.x, velocity.y});
    else
        velocity_ = velocity;
}

float Body::AngularVelocity() const {
    return handle_ ? handle_->GetAngularVelocity() / kDegToRad : angularVelocity_;
}

void Body::SetAngularVelocity(float degreesPerSecond) {
    if (handle_)
        handle_->SetAngularVelocity(degreesPerSecond * kDegToRad);
    else
        angularVelocity_ = degreesPerSecond;
}

void Body::SetGravityScale(float scale) {
    gravityScale_ = scale;
    if (handle_) handle_->SetGravityScale(scale);
}

void Body::SetMass(float kilograms) {
    if (!(kilograms > 0))
        throw std::invalid_argument("Body mass must be above 0 kg, got " +
                                    std::to_string(kilograms) + ": give it a positive mass");
    mass_ = kilograms;
    RestoreMass();
}

void Body::RestoreMass() {
    if (!handle_ || handle_->GetType() != b2_dynamicBody) return;
    // Keep Box2D's distribution over the shapes (centre, inertia), scaled to our mass.
    handle_->ResetMassData();
    b2MassData data;
    handle_->GetMassData(&data);
    if (data.mass > 0) {
        data.I *= mass_ / data.mass;
    } else {  // no shapes yet: spin like a unit box
        data.center.SetZero();
        data.I = mass_ / 6;
    }
    data.mass = mass_;
    handle_->SetMassData(&data);
}

void Body::OnEnable() {
    PhysicsSystem::Require("Body").AddBody(*this);
}

void Body::OnDisable() {
    if (auto* physics = PhysicsSystem::Current()) physics->RemoveBody(*this);
}

}  // namespace platform
