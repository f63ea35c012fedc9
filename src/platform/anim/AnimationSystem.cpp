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
struct Enlistment {
    std::weak_ptr<Animator> weak;
    Animator* animator;  // valid while `weak` has not expired
};
std::vector<Enlistment>& Enlisted() {
    static std::vector<Enlistment> animators;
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
    Enlisted().push_back({shared, shared.get()});
}

void AnimationSystem::Animate(double scaledSeconds, double realSeconds) {
    auto& list = Enlisted();
    // By index: event handlers may create animators, which join the end of the list.
    for (size_t i = 0; i < list.size(); ++i) {
        auto a = list[i].weak.lock();
        if (!a || a->IsDestroyed() || !a->IsActiveAndEnabled()) continue;
        Engine::Guard([&] { a->Advance(a->unscaledTime ? realSeconds : scaledSeconds); });
    }
    // Only asks whether each expired: the sweep runs no hook that could free one.
    auto gone = [](const Enlistment& e) {
        if (e.weak.expired()) return true;
        if (!e.animator->IsDestroyed() && e.animator->IsActiveAndEnabled()) return false;
        e.animator->enlisted_ = false;
        return true;
    };
    list.erase(std::remove_if(list.begin(), list.end(), gone), list.end());
}

}  // namespace platform
