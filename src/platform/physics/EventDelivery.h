#pragma once
/// Hands an engine event (trigger, pointer, UI) to every active, enabled component of an object,
/// each one guarded: an exception ends that component's hook only. Components added or removed by
/// a hook do not disturb the delivery.
#include <cstddef>

#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"

namespace platform {

template <class Hook>
void SendToComponents(SceneObject& object, Hook&& hook) {
    // Components leave an object's list only at the end of the frame, so walking it by index is
    // safe however a hook changes it; those a hook adds wait for the next event.
    const auto& components = object.Components();
    const size_t count = components.size();
    for (size_t i = 0; i < count && i < components.size(); ++i) {
        Component* c = components[i].get();
        if (c->IsActiveAndEnabled()) Engine::Guard([&] { hook(*c); });
    }
}

}  // namespace platform
