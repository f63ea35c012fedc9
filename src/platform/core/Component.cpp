#include "platform/core/Component.h"

#include <cxxabi.h>

#include <cstdlib>
#include <stdexcept>
#include <typeinfo>

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"

namespace platform {

SceneObject& Component::Obj() const {
    if (!owner_) throw std::logic_error(TypeName() + " is no longer attached to a scene object");
    return *owner_;
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (owner_ && !IsDestroyed()) Engine::Current().ComponentEnabledChanged(*this);
}

bool Component::IsActiveAndEnabled() const {
    return enabled_ && owner_ && !IsDestroyed() && owner_->ActiveInHierarchy();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!owner_ || IsDestroyed() || !owner_->ActiveInHierarchy())
        throw std::logic_error("a routine cannot start on " + TypeName() +
                               ": its object is inactive or destroyed");
    return Engine::Current().Routines().Start(this, std::move(routine));
}

void Component::StopRoutine(const RoutineHandle& handle) {
    Engine::Current().Routines().Stop(RoutineScheduler::EntryOf(handle));
}

void Component::StopAllRoutines() {
    Engine::Current().Routines().StopAllOf(this);
}

std::shared_ptr<Component> Component::Clone() const {
    throw std::logic_error(TypeName() + " cannot be cloned: declare LNL_CLONEABLE(" + TypeName() +
                           ") in it");
}

std::string Component::TypeName() const {
    const char* mangled = typeid(*this).name();
    int status = 0;
    char* plain = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string out = status == 0 && plain ? plain : mangled;
    std::free(plain);
    return out;
}

}  // namespace platform
