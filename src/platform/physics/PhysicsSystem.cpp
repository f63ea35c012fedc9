#include "platform/physics/PhysicsSystem.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

#include "platform/core/Engine.h"
#include "platform/physics/Body.h"
#include "platform/physics/BoxShape.h"
#include "platform/physics/EventDelivery.h"
#include "platform/physics/OverlapEntry.h"

namespace platform {

namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

std::vector<std::pair<const Engine*, PhysicsSystem*>>& Registry() {
    static std::vector<std::pair<const Engine*, PhysicsSystem*>> registry;
    return registry;
}

bool SamePlace(Vec3 now, float rotation, Vec3 synced, float syncedRotation) {
    return now.x == synced.x && now.y == synced.y && rotation == syncedRotation;
}

}  // namespace

// Trigger areas never touch in Box2D: the engine finds their overlaps itself, for every kind of
// body, so Box2D keeps no sensor contacts at all.
struct PhysicsSystem::Filter : b2ContactFilter {
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        if (a->IsSensor() || b->IsSensor()) return false;
        return b2ContactFilter::ShouldCollide(a, b);
    }
};

bool Box2dTimersReplaced();  // Box2dTimer.cpp

PhysicsSystem::PhysicsSystem(Engine& engine)
    : engine_(engine),
      filter_(std::make_unique<Filter>()),
      world_(std::make_unique<b2World>(b2Vec2(kDefaultGravity.x, kDefaultGravity.y))) {
    if (For(engine))
        throw std::logic_error("this engine already has a physics system: install it once");
    world_->SetContactFilter(filter_.get());
    static const bool quietSteps [[maybe_unused]] = Box2dTimersReplaced();
    Registry().emplace_back(&engine, this);
    engine_.AddSystem(this);
}

PhysicsSystem::~PhysicsSystem() {
    engine_.RemoveSystem(this);
    std::erase_if(Registry(), [&](auto& entry) { return entry.second == this; });
    // Components outliving the world forget it: they must not reach into a freed world.
    for (Body* b : bodies_) b->handle_ = nullptr;
    for (BoxShape* s : shapes_) {
        s->fixture_ = nullptr;
        s->ownStatic_ = nullptr;
        s->id_ = 0;
    }
}

PhysicsSystem* PhysicsSystem::For(const Engine& engine) {
    for (auto& [e, p] : Registry())
        if (e == &engine) return p;
    return nullptr;
}

PhysicsSystem* PhysicsSystem::Current() {
    return Engine::HasCurrent() ? For(Engine::Current()) : nullptr;
}

PhysicsSystem& PhysicsSystem::Require(const char* user) {
    if (auto* p = Current()) return *p;
    throw std::logic_error(std::string(user) +
                           " needs the physics system: call platform::InstallPhysics(engine) "
                           "once after creating the engine");
}

std::unique_ptr<PhysicsSystem> InstallPhysics(Engine& engine) {
    return std::make_unique<PhysicsSystem>(engine);
}

Vec2 PhysicsSystem::Gravity() const {
    const b2Vec2 g = world_->GetGravity();
    return {g.x, g.y};
}

void PhysicsSystem::SetGravity(Vec2 gravity) {
    world_->SetGravity({gravity.x, gravity.y});
}

// ---- the step ----

void PhysicsSystem::PhysicsStep(double seconds) {
    SyncFromTransforms();
    world_->Step(static_cast<float>(seconds), kVelocityIterations, kPositionIterations);
    SyncToTransforms();
    FindOverlaps();
    Deliver(pairs_.Update(overlaps_));
}

void PhysicsSystem::SyncFromTransforms() {
    for (Body* b : bodies_) {
        const SceneObject& o = *b->Owner();
        const Vec3 p = o.Position();
        const float r = o.RotationZ();
        if (SamePlace(p, r, b->syncedPosition_, b->syncedRotation_)) continue;
        b->handle_->SetTransform({p.x, p.y}, r * kDegToRad);
        b->handle_->SetAwake(true);
        b->syncedPosition_ = p;
        b->syncedRotation_ = r;
    }
    for (size_t i = 0; i < shapes_.size(); ++i) {
        BoxShape& s = *shapes_[i];
        if (!(s.WantedGeometry() == s.built_)) {
            Detach(s);
            Attach(s);
            continue;
        }
        if (!s.ownStatic_) continue;
        const SceneObject& o = *s.Owner();
        const Vec3 p = o.Position();
        const float r = o.RotationZ();
        if (SamePlace(p, r, s.syncedPosition_, s.syncedRotation_)) continue;
        s.ownStatic_->SetTransform({p.x, p.y}, r * kDegToRad);
        s.syncedPosition_ = p;
        s.syncedRotation_ = r;
    }
}

void PhysicsSystem::SyncToTransforms() {
    for (Body* b : bodies_) {
        if (!b->handle_->IsAwake()) continue;
        SceneObject& o = *b->Owner();
        const b2Vec2 p = b->handle_->GetPosition();
        o.SetPosition({p.x, p.y, o.Position().z});
        o.SetRotationZ(b->handle_->GetAngle() / kDegToRad);
        // What the transform reads back, so that only game code's moves count as teleports.
        b->syncedPosition_ = o.Position();
        b->syncedRotation_ = o.RotationZ();
    }
}

void PhysicsSystem::Deliver(const std::vector<TriggerPairs::Event>& events) {
    using Phase = TriggerPairs::Phase;
    for (const auto& e : events) {
        // Hooks run in between: re-check before each half of the delivery. A shape that left the
        // world in an earlier hook (even if it is back, under a new id) had its exits delivered
        // then; it gets no enter or stay now.
        auto live = [&] {
            BoxShape *a = e.a.Get(), *b = e.b.Get();
            if (!a || !b || !a->Owner() || !b->Owner()) return false;
            return e.phase == Phase::Exit || (a->id_ == e.lowId && b->id_ == e.highId);
        };
        auto send = [&](const Ref<BoxShape>& to, const Ref<BoxShape>& other) {
            if (live()) SendTrigger(e.phase, *to, *other);
        };
        if (e.phase == Phase::Enter) {
            if (!live()) continue;
            pairs_.MarkEntered(e.lowId, e.highId);
        }
        send(e.a, e.b);
        send(e.b, e.a);
    }
}

// ---- joining and leaving ----

Body* PhysicsSystem::BodyInWorld(const SceneObject& object) {
    for (Body* b : object.GetAll<Body>())
        if (b->handle_) return b;
    return nullptr;
}

void PhysicsSystem::AddBody(Body& body) {
    if (body.handle_) return;
    SceneObject& o = body.Obj();
    if (BodyInWorld(o))
        throw std::logic_error("object '" + o.Name() +
                               "' already has a Body in the world: keep one Body per object");
    b2BodyDef def;
    def.type = body.kinematic_ ? b2_kinematicBody : b2_dynamicBody;
    const Vec3 p = o.Position();
    def.position.Set(p.x, p.y);
    def.angle = o.RotationZ() * kDegToRad;
    def.linearVelocity.Set(body.velocity_.x, body.velocity_.y);
    def.angularVelocity = body.angularVelocity_ * kDegToRad;
    def.gravityScale = body.gravityScale_;
    def.userData.pointer = reinterpret_cast<uintptr_t>(&body);
    body.handle_ = world_->CreateBody(&def);
    body.syncedPosition_ = p;
    body.syncedRotation_ = o.RotationZ();
    bodies_.push_back(&body);
    for (BoxShape* s : o.GetAll<BoxShape>())
        if (s->ownStatic_) {
            Detach(*s);
            Attach(*s);
        }
    body.RestoreMass();
    if (body.pendingAngularImpulse_ != 0 && !body.kinematic_)
        body.handle_->ApplyAngularImpulse(body.pendingAngularImpulse_, true);
    body.pendingAngularImpulse_ = 0;
}

void PhysicsSystem::RemoveBody(Body& body) {
    if (!body.handle_) return;
    const b2Vec2 v = body.handle_->GetLinearVelocity();
    body.velocity_ = {v.x, v.y};
    body.angularVelocity_ = body.handle_->GetAngularVelocity() / kDegToRad;
    std::erase(bodies_, &body);
    std::vector<BoxShape*> moved;
    for (BoxShape* s : shapes_)
        if (s->fixture_->GetBody() == body.handle_) {
            Detach(*s);
            moved.push_back(s);
        }
    world_->DestroyBody(body.handle_);
    body.handle_ = nullptr;
    for (BoxShape* s : moved) Attach(*s);  // back on static bodies of their own
}

void PhysicsSystem::AddShape(BoxShape& shape) {
    if (shape.fixture_) return;
    shape.id_ = nextShapeId_++;
    shapes_.push_back(&shape);
    Attach(shape);
}

void PhysicsSystem::RemoveShape(BoxShape& shape) {
    if (!shape.fixture_) return;
    std::erase(shapes_, &shape);
    auto exits = pairs_.Remove(shape.id_);
    Detach(shape);
    shape.id_ = 0;
    Deliver(exits);
}

void PhysicsSystem::Attach(BoxShape& shape) {
    SceneObject& o = shape.Obj();
    Body* body = BodyInWorld(o);
    b2Body* holder = body ? body->handle_ : nullptr;
    if (!holder) {
        b2BodyDef def;
        def.type = b2_staticBody;
        shape.syncedPosition_ = o.Position();
        shape.syncedRotation_ = o.RotationZ();
        def.position.Set(shape.syncedPosition_.x, shape.syncedPosition_.y);
        def.angle = shape.syncedRotation_ * kDegToRad;
        holder = shape.ownStatic_ = world_->CreateBody(&def);
    }
    const BoxShape::Geometry g = shape.WantedGeometry();
    b2PolygonShape box;
    box.SetAsBox(g.halfExtents.x, g.halfExtents.y, {g.centre.x, g.centre.y}, 0);
    b2FixtureDef def;
    def.shape = &box;
    def.density = 1;  // only the distribution counts: the Body sets its own mass
    def.isSensor = g.trigger;
    def.filter.categoryBits = BoxShape::LayerBit(g.layer);
    def.filter.maskBits = g.mask;
    def.userData.pointer = reinterpret_cast<uintptr_t>(&shape);
    shape.fixture_ = holder->CreateFixture(&def);
    shape.built_ = g;
    if (body) body->RestoreMass();
}

void PhysicsSystem::Detach(BoxShape& shape) {
    b2Body* holder = shape.fixture_->GetBody();
    holder->DestroyFixture(shape.fixture_);
    shape.fixture_ = nullptr;
    if (shape.ownStatic_) {
        world_->DestroyBody(shape.ownStatic_);
        shape.ownStatic_ = nullptr;
    } else if (auto* body = reinterpret_cast<Body*>(holder->GetUserData().pointer)) {
        body->RestoreMass();
    }
}

void PhysicsSystem::ComponentGone(Component& component) {
    if (auto* b = dynamic_cast<Body*>(&component)) RemoveBody(*b);
    if (auto* s = dynamic_cast<BoxShape*>(&component)) RemoveShape(*s);
}

void PhysicsSystem::SceneUnloading() {
    // The scene's objects are about to die together: their pairs end without hooks running into a
    // half-torn-down scene. An object kept across scenes still hears that its pair with a dying
    // one ended; pairs of two kept objects carry on.
    auto kept = [](const Ref<BoxShape>& s) {
        return s && s->Owner() && s->Owner()->KeptAcrossScenes();
    };
    auto ending =
        pairs_.Take([&](const TriggerPairs::Pair& p) { return !kept(p.low) || !kept(p.high); });
    for (const auto& p : ending) {
        if (!p.entered || !p.low || !p.high) continue;
        if (kept(p.low)) SendTrigger(TriggerPairs::Phase::Exit, *p.low, *p.high);
        if (kept(p.high)) SendTrigger(TriggerPairs::Phase::Exit, *p.high, *p.low);
    }
}

void PhysicsSystem::SendTrigger(TriggerPairs::Phase phase, BoxShape& to, BoxShape& other) {
    if (!to.Owner()) return;
    const Ref<BoxShape> otherRef(other);
    SendToComponents(*to.Owner(), [&](Component& c) {
        BoxShape* o = otherRef.Get();
        if (!o) return;
        if (phase == TriggerPairs::Phase::Enter) c.OnTriggerEnter(*o);
        if (phase == TriggerPairs::Phase::Stay) c.OnTriggerStay(*o);
        if (phase == TriggerPairs::Phase::Exit) c.OnTriggerExit(*o);
    });
}

}  // namespace platform
