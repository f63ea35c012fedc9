#include "platform/core/SceneObject.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace platform {

bool SceneObject::ActiveInHierarchy() const {
    for (const SceneObject* o = this; o; o = o->parent_)
        if (!o->activeSelf_ || o->IsDestroyed()) return false;
    return true;
}

void SceneObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    const bool was = ActiveInHierarchy();
    activeSelf_ = active;
    if (!IsDestroyed()) Engine::Current().ObjectActivationChanged(*this, was);
}

void SceneObject::KeepAcrossScenes() {
    if (parent_) {
        Log::Warning("only a root object can survive scene loads: '" + name_ +
                     "' has a parent; keeping its root instead");
        SceneObject* root = parent_;
        while (root->parent_) root = root->parent_;
        root->KeepAcrossScenes();
        return;
    }
    Engine::Current().KeepAcrossScenes(*this);
}

void SceneObject::SetParent(SceneObject* parent, bool keepWorld) {
    if (parent == parent_) return;
    for (SceneObject* p = parent; p; p = p->parent_)
        if (p == this) throw std::logic_error("'" + name_ + "' cannot become its own descendant");
    const bool was = ActiveInHierarchy();
    const Vec3 worldPos = Position();
    const float worldRot = RotationZ();
    if (parent_) {
        auto& sib = parent_->children_;
        sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
    }
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    if (keepWorld) {
        SetPosition(worldPos);
        SetRotationZ(worldRot);
    }
    if (was != ActiveInHierarchy()) Engine::Current().ObjectActivationChanged(*this, was);
}

SceneObject* SceneObject::Find(std::string_view path) const {
    const auto slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    for (auto* ch : children_) {
        if (ch->name_ != head) continue;
        if (slash == std::string_view::npos) return ch;
        if (auto* found = ch->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

SceneObject& SceneObject::FindOrThrow(std::string_view path) const {
    if (auto* o = Find(path)) return *o;
    throw std::runtime_error("object '" + name_ + "' has no child '" + std::string(path) +
                             "': add it to the scene");
}

size_t SceneObject::SiblingIndex() const {
    if (!parent_) return 0;
    auto& sib = parent_->children_;
    return static_cast<size_t>(std::find(sib.begin(), sib.end(), this) - sib.begin());
}

void SceneObject::SetSiblingIndex(size_t index) {
    if (!parent_) return;
    auto& sib = parent_->children_;
    sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
    sib.insert(sib.begin() + static_cast<long>(std::min(index, sib.size())), this);
}

// ---- transform ----

namespace {

// Most objects are upright: they skip the trigonometry, with the same result.
Vec2 Turn(Vec2 v, float degrees) {
    if (degrees == 0) return v;
    const float a = degrees * kDegToRad;
    const float c = std::cos(a), s = std::sin(a);
    return {c * v.x - s * v.y, s * v.x + c * v.y};
}

}  // namespace

Vec2 SceneObject::TransformPoint(Vec2 p) const {
    for (const SceneObject* o = this; o; o = o->parent_) {
        p = Turn({p.x * o->localScale.x, p.y * o->localScale.y}, o->localEuler.z);
        p = {p.x + o->localPosition.x, p.y + o->localPosition.y};
    }
    return p;
}

Vec2 SceneObject::InverseTransformPoint(Vec2 world) const {
    // Undo the ancestors from the root down, then this object.
    const Vec2 p = parent_ ? parent_->InverseTransformPoint(world) : world;
    const Vec2 r = Turn({p.x - localPosition.x, p.y - localPosition.y}, -localEuler.z);
    return {localScale.x != 0 ? r.x / localScale.x : 0, localScale.y != 0 ? r.y / localScale.y : 0};
}

Vec3 SceneObject::Position() const {
    const Vec2 xy = parent_ ? parent_->TransformPoint(localPosition.XY()) : localPosition.XY();
    float z = localPosition.z;
    for (const SceneObject* o = parent_; o; o = o->parent_) z += o->localPosition.z;
    return {xy.x, xy.y, z};
}

void SceneObject::SetPosition(Vec3 world) {
    if (!parent_) {
        localPosition = world;
        return;
    }
    const Vec2 local = parent_->InverseTransformPoint(world.XY());
    const float parentZ = parent_->Position().z;
    localPosition = {local.x, local.y, world.z - parentZ};
}

float SceneObject::RotationZ() const {
    float r = 0;
    for (const SceneObject* o = this; o; o = o->parent_) r += o->localEuler.z;
    return r;
}

void SceneObject::SetRotationZ(float worldDegrees) {
    localEuler.z = worldDegrees - (parent_ ? parent_->RotationZ() : 0.f);
}

Vec3 SceneObject::LossyScale() const {
    Vec3 s = localScale;
    for (const SceneObject* o = parent_; o; o = o->parent_)
        s = {s.x * o->localScale.x, s.y * o->localScale.y, s.z * o->localScale.z};
    return s;
}

void SceneObject::Attach(std::shared_ptr<Component> component) {
    if (IsDestroyed())
        throw std::logic_error("cannot add a component to destroyed '" + name_ + "'");
    component->owner_ = this;
    component->self_ = component;
    components_.push_back(component);
    Engine::Current().ComponentAttached(component);
}

}  // namespace platform
