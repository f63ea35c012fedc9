#include "platform/input/Pointer.h"

#include "platform/input/InputSystem.h"
#include "platform/render/Camera.h"

namespace platform {

namespace {
InputSystem::PointerState Now() {
    const InputSystem* input = InputSystem::Current();
    return input ? input->State() : InputSystem::PointerState{};
}
}  // namespace

bool Pointer::IsHeld() {
    return Now().held;
}
bool Pointer::IsPresent() {
    return Now().present;
}
Vec2 Pointer::Position() {
    return Now().position;
}
bool Pointer::PressedThisFrame() {
    return Now().pressedThisFrame;
}
bool Pointer::ReleasedThisFrame() {
    return Now().releasedThisFrame;
}
Vec3 Pointer::WorldPosition(const Camera& camera) {
    return camera.ScreenToWorld(Position());
}

}  // namespace platform
