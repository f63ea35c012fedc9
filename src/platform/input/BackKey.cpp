#include "platform/input/BackKey.h"

#include "platform/input/InputSystem.h"

namespace platform {

bool BackKey::PressedThisFrame() {
    const InputSystem* input = InputSystem::Current();
    return input && input->BackPressedThisFrame();
}

}  // namespace platform
