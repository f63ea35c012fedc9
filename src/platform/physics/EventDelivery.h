#pragma once
/// Hands an engine event (trigger, pointer, UI) to every active, enabled component of an object,
/// each one guarded: an exception ends that component's hook only. Components added or removed by
/// a hook do not disturb the delivery.
#include <functional>

namespace platform {

class Component;
class SceneObject;

void SendToComponents(SceneObject& object, const std::function<void(Component&)>& hook);

}  // namespace platform
