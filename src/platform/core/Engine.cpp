#include "platform/core/Engine.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/core/Log.h"

namespace platform {

namespace {
Engine* g_current = nullptr;

void CollectTree(SceneObject& root, std::vector<SceneObject*>& out) {
    out.push_back(&root);
    for (auto* ch : std::vector<SceneObject*>(root.Children())) CollectTree(*ch, out);
}
}  // namespace

Engine::Engine()
    : routines_(time_),
      scene_(std::make_unique<Scene>("")),
      kept_(std::make_unique<Scene>("(kept)")),
      previous_(g_current) {
    g_current = this;
}

Engine::~Engine() {
    routines_.StopAll();
    for (Scene* s : {scene_.get(), kept_.get()}) {
        for (auto& o : s->objects_) {
            for (auto& c : o->components_) {
                c->destroyed_ = true;
                c->owner_ = nullptr;
            }
            o->destroyed_ = true;
        }
    }
    g_current = previous_;
}

Engine& Engine::Current() {
    if (!g_current) throw std::logic_error("no engine is running: create a platform::Engine first");
    return *g_current;
}

bool Engine::HasCurrent() {
    return g_current != nullptr;
}

void Engine::LogHookError(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        Log::Error(e.what());
    } catch (...) {
        Log::Error("a hook ended with an unknown exception");
    }
}

// ---- frame ----

void Engine::Frame(double realSeconds) {
    auto& t = time_;
    t.realFrameTicks = SecondsToTicks(realSeconds < 0 ? 0 : realSeconds);
    t.frameTicks = static_cast<int64_t>(std::llround(t.realFrameTicks * double(t.timeScale)));
    t.realTicks += t.realFrameTicks;
    t.scaledTicks += t.frameTicks;
    ++t.frameCount;

    FixedSteps();
    ForEachSystem([](EngineSystem& s) { Guard([&] { s.DispatchInput(); }); });
    RunStarts();
    Updates();
    routines_.Tick();
    const double scaled = TicksToSeconds(t.frameTicks), real = TicksToSeconds(t.realFrameTicks);
    ForEachSystem([&](EngineSystem& s) { Guard([&] { s.Animate(scaled, real); }); });
    ForEachSystem([](EngineSystem& s) { Guard([&] { s.Draw(); }); });
    EndOfFrame();
}

void Engine::FixedSteps() {
    auto& t = time_;
    t.fixedAccumulator += t.frameTicks;
    int steps = 0;
    while (t.fixedAccumulator >= t.fixedStepTicks) {
        if (steps == t.maxStepsPerFrame) {  // a long stall: drop the backlog instead of spiralling
            t.fixedAccumulator = 0;
            break;
        }
        RunStarts();
        t.inFixedStep = true;
        RunHook(fixedUpdaters_, &Component::hasFixedUpdate_, [](Component& c) { c.FixedUpdate(); });
        const double step = TicksToSeconds(t.fixedStepTicks);
        ForEachSystem([&](EngineSystem& s) { Guard([&] { s.PhysicsStep(step); }); });
        t.inFixedStep = false;
        t.fixedAccumulator -= t.fixedStepTicks;
        ++steps;
    }
}

void Engine::RunStarts() {
    for (size_t i = 0; i < pendingStart_.size(); ++i) {
        auto c = pendingStart_[i].lock();
        if (!c || c->IsDestroyed() || c->started_ || !c->IsActiveAndEnabled()) continue;
        c->started_ = true;
        Guard([&] { c->Start(); });
    }
    pendingStart_.clear();
}

void Engine::Updates() {
    RunHook(updaters_, &Component::hasUpdate_, [](Component& c) { c.Update(); });
}

template <class Call>
void Engine::RunHook(std::vector<Component*>& list, bool Component::*has, Call call) {
    // The list only grows during the walk, and components_ keeps every component alive until
    // the purge at the end of the frame, so a plain pointer is safe across the hook.
    bool sawAbsent = false;
    for (size_t i = 0; i < list.size(); ++i) {
        Component* c = list[i];
        if (!(c->*has) || !c->started_ || c->IsDestroyed() || !c->IsActiveAndEnabled()) continue;
        Guard([&] { call(*c); });
        sawAbsent = sawAbsent || !(c->*has);
    }
    if (sawAbsent) std::erase_if(list, [&](Component* c) { return !(c->*has); });
}

void Engine::EndOfFrame() {
    // Destroy hooks may destroy more; those due now die in this frame too.
    for (int round = 0; round < 32 && !pendingDestroy_.empty(); ++round) {
        std::vector<std::weak_ptr<SceneObject>> due, later;
        for (auto& w : pendingDestroy_) {
            auto o = w.lock();
            if (!o || o->IsDestroyed()) continue;
            (o->destroyAtTicks_ <= time_.scaledTicks ? due : later).push_back(w);
        }
        pendingDestroy_ = std::move(later);
        if (due.empty()) break;
        for (auto& w : due)
            if (auto o = w.lock(); o && !o->IsDestroyed()) DestroyTree(*o);
    }
    PurgeDead();
    if (!pendingLoad_.empty()) {
        std::string name = std::move(pendingLoad_);
        pendingLoad_.clear();
        LoadSceneNow(name);
    }
}

// ---- scenes ----

void Engine::RegisterScene(std::string name, SceneBuilder builder) {
    for (auto& [n, b] : builders_)
        if (n == name) {
            b = std::move(builder);
            return;
        }
    builders_.emplace_back(std::move(name), std::move(builder));
}

bool Engine::HasScene(std::string_view name) const {
    return std::any_of(builders_.begin(), builders_.end(),
                       [&](auto& p) { return p.first == name; });
}

void Engine::LoadScene(std::string name) {
    if (!HasScene(name)) throw std::runtime_error("no scene named '" + name + "' is registered");
    pendingLoad_ = std::move(name);
}

void Engine::OnSceneLoaded(std::function<void(const std::string&)> listener) {
    sceneListeners_.push_back(std::move(listener));
}

void Engine::TearDownScene() {
    ForEachSystem([](EngineSystem& s) { Guard([&] { s.SceneUnloading(); }); });
    std::vector<SceneObject*> roots;
    for (auto& o : scene_->objects_)
        if (!o->parent_ && !o->IsDestroyed()) roots.push_back(o.get());
    for (auto* r : roots) DestroyTree(*r);
    pendingDestroy_.clear();
    PurgeDead();
}

void Engine::LoadSceneNow(const std::string& name) {
    auto it =
        std::find_if(builders_.begin(), builders_.end(), [&](auto& p) { return p.first == name; });
    if (it == builders_.end())
        throw std::runtime_error("no scene named '" + name + "' is registered");
    TearDownScene();
    scene_ = std::make_unique<Scene>(name);
    {
        AwakeBatch batch(*this);
        SceneBuilder build = it->second;  // a builder may register scenes: keep our own copy
        try {
            build(*scene_);
        } catch (const std::exception& e) {
            NoteBuildFailure(name, e.what());
        } catch (...) {
            NoteBuildFailure(name, "the scene's builder ended with an unknown exception");
        }
    }
    auto listeners = sceneListeners_;
    for (auto& l : listeners) Guard([&] { l(name); });
}

void Engine::NoteBuildFailure(const std::string& scene, const std::string& message) {
    Log::Error(message);
    ++buildFailures_;
    lastBuildFailure_ = {scene, message};
}

// ---- objects ----

SceneObject& Engine::Create(std::string name, SceneObject* parent) {
    Scene& s = parent && parent->scene_ ? *parent->scene_ : *scene_;
    return s.Create(std::move(name), parent);
}

SceneObject& Engine::Instantiate(const ObjectTemplate& recipe, Vec3 position, float rotationZ,
                                 SceneObject* parent) {
    AwakeBatch batch(*this);
    SceneObject& obj = Create(recipe.name, parent);
    if (recipe.build) recipe.build(obj);
    obj.SetPosition(position);
    obj.SetRotationZ(rotationZ);
    return obj;
}

SceneObject& Engine::Instantiate(const SceneObject& original, Vec3 position, float rotationZ,
                                 SceneObject* parent) {
    AwakeBatch batch(*this);
    CloneMap map;
    SceneObject& copy = CloneTree(original, parent, map);
    copy.SetPosition(position);
    copy.SetRotationZ(rotationZ);
    for (auto& [from, to] : map.objects)
        for (auto& c : to->components_) c->OnCloned(map);
    return copy;
}

SceneObject& Engine::CloneTree(const SceneObject& original, SceneObject* parent, CloneMap& map) {
    SceneObject& copy = Create(original.name_, parent);
    copy.tag_ = original.tag_;
    copy.activeSelf_ = original.activeSelf_;
    copy.localPosition = original.localPosition;
    copy.localEuler = original.localEuler;
    copy.localScale = original.localScale;
    map.objects.emplace_back(&original, &copy);
    for (auto& c : original.components_)
        if (!c->IsDestroyed()) copy.Attach(c->Clone());
    for (auto* ch : original.children_) CloneTree(*ch, &copy, map);
    return copy;
}

void Engine::Destroy(SceneObject& object, double delaySeconds) {
    if (object.IsDestroyed()) return;
    const int64_t at = time_.scaledTicks + SecondsToTicks(delaySeconds > 0 ? delaySeconds : 0);
    if (object.pendingDestroy_ && object.destroyAtTicks_ <= at) return;
    object.pendingDestroy_ = true;
    object.destroyAtTicks_ = at;
    pendingDestroy_.push_back(object.Share<SceneObject>());
}

void Engine::Destroy(Component& c) {
    if (c.IsDestroyed()) return;
    // A lone component dies at once from the walks' point of view; its memory goes at purge.
    if (c.wasActive_) {
        c.wasActive_ = false;
        Guard([&] { c.OnDisable(); });
    }
    if (c.awoken_) Guard([&] { c.OnDestroy(); });
    routines_.StopAllOf(&c);
    ForEachSystem([&](EngineSystem& s) { s.ComponentGone(c); });
    c.destroyed_ = true;
    needsPurge_ = true;
}

void Engine::DestroyTree(SceneObject& root) {
    std::vector<SceneObject*> tree;
    CollectTree(root, tree);
    for (auto* o : tree) {
        for (size_t i = 0; i < o->components_.size(); ++i) {
            auto c = o->components_[i];
            if (c->IsDestroyed()) continue;
            if (c->wasActive_) {
                c->wasActive_ = false;
                Guard([&] { c->OnDisable(); });
            }
        }
    }
    for (auto* o : tree) {
        for (size_t i = 0; i < o->components_.size(); ++i) {
            auto c = o->components_[i];
            if (c->IsDestroyed()) continue;
            if (c->awoken_) Guard([&] { c->OnDestroy(); });
            routines_.StopAllOf(c.get());
            ForEachSystem([&](EngineSystem& s) { s.ComponentGone(*c); });
            c->destroyed_ = true;
        }
    }
    if (root.parent_) {
        auto& sib = root.parent_->children_;
        sib.erase(std::remove(sib.begin(), sib.end(), &root), sib.end());
        root.parent_ = nullptr;
    }
    for (auto* o : tree) {
        o->destroyed_ = true;
        for (auto& c : o->components_) c->owner_ = nullptr;
    }
    needsPurge_ = true;
}

void Engine::PurgeDead() {
    if (!needsPurge_) return;
    needsPurge_ = false;
    for (auto* list : {&updaters_, &fixedUpdaters_})
        std::erase_if(*list, [](Component* c) { return c->IsDestroyed(); });
    components_.erase(std::remove_if(components_.begin(), components_.end(),
                                     [](auto& c) { return c->IsDestroyed(); }),
                      components_.end());
    for (Scene* s : {scene_.get(), kept_.get()}) {
        for (auto& o : s->objects_) {
            auto& cs = o->components_;
            cs.erase(std::remove_if(cs.begin(), cs.end(), [](auto& c) { return c->IsDestroyed(); }),
                     cs.end());
            if (o->IsDestroyed()) o->children_.clear();
        }
        auto& v = s->objects_;
        v.erase(std::remove_if(v.begin(), v.end(), [](auto& o) { return o->IsDestroyed(); }),
                v.end());
    }
}

void Engine::KeepAcrossScenes(SceneObject& root) {
    std::vector<SceneObject*> tree;
    CollectTree(root, tree);
    for (auto* o : tree) {
        o->keep_ = true;
        if (o->scene_ == kept_.get()) continue;
        auto& from = o->scene_->objects_;
        auto it = std::find_if(from.begin(), from.end(), [&](auto& p) { return p.get() == o; });
        if (it == from.end()) continue;
        kept_->objects_.push_back(*it);
        from.erase(it);
        o->scene_ = kept_.get();
    }
}

SceneObject* Engine::Find(std::string_view name) const {
    for (auto* o : AllObjects())
        if (o->Name() == name && o->ActiveInHierarchy()) return o;
    return nullptr;
}

SceneObject* Engine::FindWithTag(std::string_view tag) const {
    for (auto* o : AllObjects())
        if (o->Tag() == tag && o->ActiveInHierarchy()) return o;
    return nullptr;
}

std::vector<SceneObject*> Engine::FindAllWithTag(std::string_view tag) const {
    std::vector<SceneObject*> out;
    for (auto* o : AllObjects())
        if (o->Tag() == tag && o->ActiveInHierarchy()) out.push_back(o);
    return out;
}

std::vector<SceneObject*> Engine::AllObjects() const {
    std::vector<SceneObject*> out;
    for (const Scene* s : {scene_.get(), kept_.get()})
        for (auto& o : s->objects_)
            if (!o->IsDestroyed()) out.push_back(o.get());
    return out;
}

// ---- systems and application events ----

void Engine::AddSystem(EngineSystem* system) {
    systems_.push_back(system);
}

void Engine::RemoveSystem(EngineSystem* system) {
    std::replace(systems_.begin(), systems_.end(), system, static_cast<EngineSystem*>(nullptr));
}

void Engine::ApplicationPause(bool paused) {
    for (size_t i = 0; i < components_.size(); ++i) {
        auto c = components_[i];
        if (!c->IsDestroyed() && c->awoken_) Guard([&] { c->OnApplicationPause(paused); });
    }
    for (size_t i = 0; i < systems_.size(); ++i)
        if (systems_[i]) systems_[i]->ApplicationPaused(paused);
}

void Engine::ApplicationQuit() {
    for (size_t i = 0; i < components_.size(); ++i) {
        auto c = components_[i];
        if (!c->IsDestroyed() && c->awoken_) Guard([&] { c->OnApplicationQuit(); });
    }
    for (size_t i = 0; i < systems_.size(); ++i)
        if (systems_[i]) systems_[i]->ApplicationQuitting();
}

// ---- component lifecycle ----

void Engine::ComponentAttached(const std::shared_ptr<Component>& c) {
    components_.push_back(c);
    if (c->hasUpdate_) updaters_.push_back(c.get());
    if (c->hasFixedUpdate_) fixedUpdaters_.push_back(c.get());
    if (awakeBatchDepth_ > 0) {
        pendingAwake_.push_back(c);
        return;
    }
    Activate(*c);
}

void Engine::Activate(Component& c) {
    if (c.IsDestroyed() || !c.owner_ || !c.owner_->ActiveInHierarchy()) return;
    if (!c.awoken_) {
        c.awoken_ = true;
        Guard([&] { c.Awake(); });
    }
    if (c.IsActiveAndEnabled() && !c.wasActive_) {
        c.wasActive_ = true;
        Guard([&] { c.OnEnable(); });
        if (!c.started_) pendingStart_.push_back(c.Share<Component>());
    }
}

void Engine::ComponentEnabledChanged(Component& c) {
    if (c.IsActiveAndEnabled())
        Activate(c);
    else
        Deactivate(c);
}

void Engine::Deactivate(Component& c) {
    if (!c.wasActive_) return;
    c.wasActive_ = false;
    Guard([&] { c.OnDisable(); });
}

void Engine::ObjectActivationChanged(SceneObject& object, bool wasActive) {
    std::vector<SceneObject*> tree;
    CollectTree(object, tree);
    const bool nowActive = object.ActiveInHierarchy();
    for (auto* o : tree) {
        for (size_t i = 0; i < o->components_.size(); ++i) {
            auto c = o->components_[i];
            if (c->IsDestroyed()) continue;
            if (awakeBatchDepth_ > 0 && !c->awoken_) {  // the batch wakes it with its siblings
                pendingAwake_.push_back(c);
                continue;
            }
            if (c->IsActiveAndEnabled())
                Activate(*c);
            else
                Deactivate(*c);
        }
        if (wasActive && !nowActive)
            for (auto& c : o->components_) routines_.StopAllOf(c.get());
    }
}

Engine::AwakeBatch::AwakeBatch(Engine& engine) : engine_(engine) {
    ++engine_.awakeBatchDepth_;
}

Engine::AwakeBatch::~AwakeBatch() {
    if (--engine_.awakeBatchDepth_ > 0) return;
    auto pending = std::move(engine_.pendingAwake_);
    engine_.pendingAwake_.clear();
    for (auto& w : pending)
        if (auto c = w.lock()) engine_.Activate(*c);
}

}  // namespace platform
