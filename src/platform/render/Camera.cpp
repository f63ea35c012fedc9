#include "platform/render/Camera.h"

#include "platform/core/Engine.h"
#include "platform/core/Ref.h"

namespace platform {

Camera* Camera::Main() {
    // Asked many times a frame (input, dragging, drawing): the answer is kept until a camera
    // is enabled or disabled, a tag changes, or another engine asks.
    struct Cached {
        const Engine* engine = nullptr;
        uint64_t cameras = 0, tags = 0;
        Ref<Camera> camera;
    };
    static Cached cache;
    auto& e = Engine::Current();
    if (cache.engine == &e && cache.cameras == changes_ && cache.tags == SceneObject::TagChanges())
        if (Camera* c = cache.camera.Get()) return c;
    Camera* found = FindMain(e);
    if (found) cache = {&e, changes_, SceneObject::TagChanges(), Ref<Camera>(found)};
    return found;
}

Camera* Camera::FindMain(const Engine& e) {
    Camera* first = nullptr;
    for (auto* o : e.AllObjects()) {
        if (!o->ActiveInHierarchy()) continue;
        auto* cam = o->Get<Camera>();
        if (!cam || !cam->Enabled()) continue;
        if (o->CompareTag("MainCamera")) return cam;
        if (!first) first = cam;
    }
    return first;
}

float Camera::Aspect() const {
    const Vec2 s = Engine::Current().ScreenSize();
    return s.y > 0 ? s.x / s.y : 1.f;
}

Vec2 Camera::Centre() const {
    return Owner() ? Owner()->Position().XY() : Vec2{};
}

Rect Camera::ViewRect() const {
    const Vec2 c = Centre();
    const float hw = HalfWidth(), hh = orthographicSize;
    return {c.x - hw, c.y - hh, 2 * hw, 2 * hh};
}

Vec3 Camera::ScreenToWorld(Vec2 screen, float z) const {
    const Vec2 s = Engine::Current().ScreenSize();
    const Rect v = ViewRect();
    const float u = s.x > 0 ? screen.x / s.x : 0.f, w = s.y > 0 ? screen.y / s.y : 0.f;
    return {v.x + u * v.w, v.y + w * v.h, z};
}

Vec2 Camera::WorldToScreen(Vec3 world) const {
    const Vec2 s = Engine::Current().ScreenSize();
    const Rect v = ViewRect();
    return {(world.x - v.x) / v.w * s.x, (world.y - v.y) / v.h * s.y};
}

bool Camera::IsVisible(Rect b) const {
    const Rect v = ViewRect();
    return b.x <= v.x + v.w && b.x + b.w >= v.x && b.y <= v.y + v.h && b.y + b.h >= v.y;
}

}  // namespace platform
