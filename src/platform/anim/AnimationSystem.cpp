#include "platform/anim/AnimationSystem.h"

#include <algorithm>

#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace platform {

namespace {
AnimationSystem* g_installed = nullptr;
bool g_warnedMissing = false;

// Every animator that has become active and not yet been dropped, in that order. Disabled ones
// stay until the next sweep, so one that is switched off and on again in a frame keeps its
// place and is never advanced twice.
std::vector<std::weak_ptr<Animator>>& Enlisted() {
    static std::vector<std::weak_ptr<Animator>> animators;
    return animators;
}
}  // namespace

AnimationSystem::AnimationSystem(Engine& engine) : engine_(engine), previous_(g_installed) {
    engine_.AddSystem(this);
    g_installed = this;
    g_warnedMissing = false;
}

AnimationSystem::~AnimationSystem() {
    engine_.RemoveSystem(this);
    g_installed = previous_;
}

bool AnimationSystem::Installed() {
    return g_installed != nullptr;
}

void AnimationSystem::Enlist(Animator& animator) {
    if (!g_installed && !g_warnedMissing) {
        g_warnedMissing = true;
        Log::Warning(
            "an Animator became active but no AnimationSystem is installed: create a "
            "platform::AnimationSystem next to the engine, or nothing will animate");
    }
    if (animator.enlisted_) return;
    auto shared = animator.Share<Animator>();
    if (!shared) return;
    animator.enlisted_ = true;
    Enlisted().push_back(shared);
}

void AnimationSystem::Animate(double scaledSeconds, double realSeconds) {
    auto& list = Enlisted();
    // By index: event handlers may create animators, which join the end of the list.
    for (size_t i = 0; i < list.size(); ++i) {
        auto a = list[i].lock();
        if (!a || a->IsDestroyed() || !a->IsActiveAndEnabled()) continue;
        Engine::Guard([&] { a->Advance(a->unscaledTime ? realSeconds : scaledSeconds); });
    }
    auto gone = [](const std::weak_ptr<Animator>& w) {
        auto a = w.lock();
        if (a && !a->IsDestroyed() && a->IsActiveAndEnabled()) return false;
        if (a) a->enlisted_ = false;
        return true;
    };
    list.erase(std::remove_if(list.begin(), list.end(), gone), list.end());
}

}  // namespace platform
