#include "platform/input/InputSystem.h"

#include <stdexcept>
#include <utility>

#include "platform/core/Engine.h"
#include "platform/physics/EventDelivery.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/render/Camera.h"

namespace platform {

namespace {
std::vector<std::pair<const Engine*, InputSystem*>>& Registry() {
    static std::vector<std::pair<const Engine*, InputSystem*>> registry;
    return registry;
}
}  // namespace

InputSystem::InputSystem(Engine& engine) : engine_(engine) {
    if (For(engine))
        throw std::logic_error("this engine already has an input system: install it once");
    Registry().emplace_back(&engine, this);
    engine_.AddSystem(this);
}

InputSystem::~InputSystem() {
    engine_.RemoveSystem(this);
    std::erase_if(Registry(), [&](auto& entry) { return entry.second == this; });
}

InputSystem* InputSystem::For(const Engine& engine) {
    for (auto& [e, i] : Registry())
        if (e == &engine) return i;
    return nullptr;
}

InputSystem* InputSystem::Current() {
    return Engine::HasCurrent() ? For(Engine::Current()) : nullptr;
}

std::unique_ptr<InputSystem> InstallInput(Engine& engine) {
    return std::make_unique<InputSystem>(engine);
}

// ---- raw events ----

void InputSystem::MouseMoved(Vec2 windowPixels) {
    queue_.push_back({Kind::Move, Source::Mouse, 0, windowPixels});
}

void InputSystem::MouseButton(int button, bool down, Vec2 windowPixels) {
    if (button == 0)
        queue_.push_back({down ? Kind::Down : Kind::Up, Source::Mouse, 0, windowPixels});
}

void InputSystem::MouseLeft() {
    queue_.push_back({Kind::Leave, Source::Mouse, 0, {}});
}

void InputSystem::FingerDown(int64_t finger, Vec2 windowPixels) {
    queue_.push_back({Kind::Down, Source::Finger, finger, windowPixels});
}

void InputSystem::FingerMoved(int64_t finger, Vec2 windowPixels) {
    queue_.push_back({Kind::Move, Source::Finger, finger, windowPixels});
}

void InputSystem::FingerUp(int64_t finger, Vec2 windowPixels) {
    queue_.push_back({Kind::Up, Source::Finger, finger, windowPixels});
}

void InputSystem::BackPressed() {
    queue_.push_back({Kind::Back, Source::Mouse, 0, {}});
}

// ---- dispatch ----

template <class Hook>
void InputSystem::Send(SceneObject& object, Hook hook) {
    ++hooksSent_;
    SendToComponents(object, hook);
}

void InputSystem::DispatchInput() {
    state_.pressedThisFrame = state_.releasedThisFrame = false;
    back_ = false;
    areasTaken_ = false;  // the frame's other phases moved things
    dispatching_.clear();
    dispatching_.swap(queue_);  // events fed by a hook wait for the next frame
    for (const Raw& e : dispatching_) Handle(e);
    // Areas move too: one under a resting pointer is entered, one that left it is left.
    if (const Camera* cam = WorldCamera(); cam && state_.present)
        hover_.JumpTo(Areas(), cam->ScreenToWorld(state_.position).XY());
    areas_.Clear();  // holds no object until the next dispatch
    areasTaken_ = false;
    if (!state_.held || engine_.TimeData().frameCount <= pressFrame_) return;
    if (SceneObject* p = pressed_.Get()) Send(*p, [](Component& c) { c.OnPointerDrag(); });
}

bool InputSystem::IsHolder(const Raw& e) const {
    return state_.held && holder_ == e.source &&
           (e.source == Source::Mouse || holderFinger_ == e.finger);
}

void InputSystem::Handle(const Raw& e) {
    const Vec2 screen = ToScreen(e.window);
    switch (e.kind) {
        case Kind::Back:
            back_ = true;
            return;
        case Kind::Down:
            if (state_.held) return;  // another finger (or the mouse) holds the pointer
            holder_ = e.source;
            holderFinger_ = e.finger;
            Press(screen);
            return;
        case Kind::Move:
            if (state_.held ? IsHolder(e) : e.source == Source::Mouse) MoveTo(screen);
            return;
        case Kind::Up:
            if (IsHolder(e)) Release(screen, e.source == Source::Finger);
            return;
        case Kind::Leave:
            if (state_.held || !state_.present) return;
            state_.present = false;
            hover_.Leave();
            return;
    }
}

void InputSystem::Press(Vec2 screen) {
    state_.position = screen;
    state_.present = state_.held = state_.pressedThisFrame = true;
    pressFrame_ = engine_.TimeData().frameCount;
    // The target is what lies under the pointer at the press, before any hook moves things.
    SceneObject* ui = uiHit_ ? uiHit_(screen) : nullptr;
    pressedUi_ = ui;
    pressed_ = nullptr;
    if (const Camera* cam = WorldCamera()) {
        const TouchAreas& areas = Areas();
        const Vec2 world = cam->ScreenToWorld(screen).XY();
        if (!ui) pressed_ = areas.FrontMostAt(world, sortKey_);
        hover_.JumpTo(areas, world);  // the finger arrives over its areas, then presses
    }
    if (SceneObject* u = pressedUi_.Get())
        Send(*u, [](Component& c) { c.OnUiPress(); });
    else if (SceneObject* p = pressed_.Get())
        Send(*p, [](Component& c) { c.OnPointerDown(); });
}

void InputSystem::MoveTo(Vec2 screen) {
    const Vec2 from = state_.position;
    const bool wasPresent = state_.present;
    state_.position = screen;
    state_.present = true;
    const Camera* cam = WorldCamera();
    if (!cam) return;
    const Vec2 to = cam->ScreenToWorld(screen).XY();
    if (wasPresent)
        hover_.MoveAlong(Areas(), cam->ScreenToWorld(from).XY(), to);
    else
        hover_.JumpTo(Areas(), to);
}

void InputSystem::Release(Vec2 screen, bool fingerLifted) {
    if (!(screen == state_.position)) MoveTo(screen);
    state_.held = false;
    state_.releasedThisFrame = true;
    const Ref<SceneObject> pressed = pressed_, ui = pressedUi_;
    pressed_ = pressedUi_ = nullptr;
    if (SceneObject* p = pressed.Get()) {
        Send(*p, [](Component& c) { c.OnPointerUp(); });
        const Camera* cam = WorldCamera();
        p = pressed.Get();
        if (p && cam && Areas().IsUnder(*p, cam->ScreenToWorld(screen).XY()))
            Send(*p, [](Component& c) { c.OnPointerUpAsButton(); });
    }
    if (SceneObject* u = ui.Get(); u && uiHit_ && uiHit_(screen) == u)
        Send(*u, [](Component& c) { c.OnUiClick(); });
    if (fingerLifted) {  // on a touch screen the pointer exists only while a finger is down
        state_.present = false;
        hover_.Leave();
    }
}

void InputSystem::SceneUnloading() {
    pressed_ = pressedUi_ = nullptr;
    hover_.Forget();
    areasTaken_ = false;
}

Vec2 InputSystem::ToScreen(Vec2 window) const {
    return {window.x, engine_.ScreenSize().y - window.y};
}

const TouchAreas& InputSystem::Areas() {
    const uint64_t hooks = hooksSent_ + hover_.HooksSent();
    if (!areasTaken_ || areasTakenAtHook_ != hooks) {
        areas_.Refresh(PhysicsSystem::For(engine_));
        areasTaken_ = true;
        areasTakenAtHook_ = hooks;
    }
    return areas_;
}

const Camera* InputSystem::WorldCamera() const {
    return Camera::Main();
}

}  // namespace platform
