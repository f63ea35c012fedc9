#pragma once
/// The engine: owns the scenes and runs the frame loop. One engine is current at a time
/// (tests make their own). A frame runs, in order:
///   1. (app) window, key and pointer events;
///   2. physics steps while the accumulator holds one: pending Start hooks, every FixedUpdate,
///      then each system's PhysicsStep (Box2D step, trigger events);
///   3. each system's DispatchInput (pointer and UI events);
///   4. pending Start hooks, then every Update;
///   5. routines whose wait has elapsed;
///   6. each system's Animate, then Draw;
///   7. deferred destructions (destroy hooks first), then a requested scene load.
/// Structural changes during a walk (creation, destruction, reparenting, activation) never break
/// it: walks go by index over lists that only grow until the end of the frame.
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/EngineSystem.h"
#include "platform/core/Math.h"
#include "platform/core/RoutineScheduler.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"

namespace platform {

class Engine {
  public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static bool HasCurrent();

    /// Runs one frame that lasted `realSeconds` (scaled by the time scale for game time).
    void Frame(double realSeconds);

    // Scenes.
    using SceneBuilder = std::function<void(Scene&)>;
    void RegisterScene(std::string name, SceneBuilder builder);
    bool HasScene(std::string_view name) const;
    /// Replaces the current scene at the end of this frame.
    void LoadScene(std::string name);
    /// Replaces the current scene now (start-up, tests). Not from inside a hook.
    void LoadSceneNow(const std::string& name);
    Scene& CurrentScene() { return *scene_; }
    /// Called after every load with the new scene's name.
    void OnSceneLoaded(std::function<void(const std::string&)> listener);
    /// A scene whose builder threw: the scene's name and the error's message (logged too).
    struct BuildFailure {
        std::string scene, message;
    };
    /// How many scene builds have failed so far, and the latest of them: the frame loop shows
    /// an error instead of the half-built scene.
    int BuildFailures() const { return buildFailures_; }
    const BuildFailure& LastBuildFailure() const { return lastBuildFailure_; }

    // Objects.
    SceneObject& Create(std::string name, SceneObject* parent = nullptr);
    SceneObject& Instantiate(const ObjectTemplate& recipe, Vec3 position, float rotationZ = 0,
                             SceneObject* parent = nullptr);
    /// Clones a live object and its children, copying component values.
    SceneObject& Instantiate(const SceneObject& original, Vec3 position, float rotationZ = 0,
                             SceneObject* parent = nullptr);
    void Destroy(SceneObject& object, double delaySeconds = 0);
    void Destroy(Component& component);

    /// Active objects only, as a scene lookup does.
    SceneObject* Find(std::string_view name) const;
    SceneObject* FindWithTag(std::string_view tag) const;
    std::vector<SceneObject*> FindAllWithTag(std::string_view tag) const;
    template <class T>
    T* FindObjectOfType() const {
        for (auto* o : AllObjects())
            if (o->ActiveInHierarchy())
                if (T* t = o->Get<T>()) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType() const {
        std::vector<T*> out;
        for (auto* o : AllObjects())
            if (o->ActiveInHierarchy())
                for (T* t : o->GetAll<T>()) out.push_back(t);
        return out;
    }
    /// Every live object: the current scene's, then those kept across scenes.
    std::vector<SceneObject*> AllObjects() const;

    // Services.
    TimeState& TimeData() { return time_; }
    RoutineScheduler& Routines() { return routines_; }
    void AddSystem(EngineSystem* system);
    void RemoveSystem(EngineSystem* system);

    /// Screen size in pixels (the window or headless surface).
    Vec2 ScreenSize() const { return screen_; }
    void SetScreenSize(Vec2 pixels) { screen_ = pixels; }

    /// Application pause/resume (focus loss, minimise) and quit, delivered to every component.
    void ApplicationPause(bool paused);
    void ApplicationQuit();
    void RequestQuit() { quitRequested_ = true; }
    bool QuitRequested() const { return quitRequested_; }

    /// Runs a hook, logging (not propagating) any exception that escapes it.
    template <class Hook>
    static void Guard(Hook&& hook) {
        try {
            hook();
        } catch (...) {
            LogHookError(std::current_exception());
        }
    }
    static void LogHookError(const std::exception_ptr& error);

    // Component lifecycle, used by SceneObject.
    void ComponentAttached(const std::shared_ptr<Component>& component);
    void ObjectActivationChanged(SceneObject& object, bool wasActive);
    void KeepAcrossScenes(SceneObject& root);
    void ComponentEnabledChanged(Component& component);

    /// While alive, Awake hooks of new components wait until the whole batch is built (a scene or
    /// a template), so that Awake can find its siblings.
    class AwakeBatch {
      public:
        explicit AwakeBatch(Engine& engine);
        ~AwakeBatch();

      private:
        Engine& engine_;
    };

  private:
    void RunStarts();
    void FixedSteps();
    void Updates();
    void EndOfFrame();
    void Activate(Component& c);
    void Deactivate(Component& c);
    void DestroyNow(SceneObject& object);
    void DestroyTree(SceneObject& object);
    void PurgeDead();
    void TearDownScene();
    void NoteBuildFailure(const std::string& scene, const std::string& message);
    SceneObject& CloneTree(const SceneObject& original, SceneObject* parent, CloneMap& map);
    /// Calls a per-frame hook on the started, active components of `list`, then drops those
    /// whose type has no such hook (they marked `has` false when first called).
    template <class Call>
    void RunHook(std::vector<Component*>& list, bool Component::*has, Call call);
    template <class F>
    void ForEachSystem(F f) {
        for (size_t i = 0; i < systems_.size(); ++i)
            if (systems_[i]) f(*systems_[i]);
    }

    TimeState time_;
    RoutineScheduler routines_;
    std::unique_ptr<Scene> scene_;
    std::unique_ptr<Scene> kept_;  // objects that survive scene loads
    std::vector<std::pair<std::string, SceneBuilder>> builders_;
    std::vector<std::function<void(const std::string&)>> sceneListeners_;
    std::string pendingLoad_;
    int buildFailures_ = 0;
    BuildFailure lastBuildFailure_;
    std::vector<std::shared_ptr<Component>> components_;
    // The components that may have an Update / FixedUpdate, in components_ order: a component
    // leaves its list once its type turns out to have no such hook, or when it is purged.
    std::vector<Component*> updaters_;
    std::vector<Component*> fixedUpdaters_;
    std::vector<std::weak_ptr<Component>> pendingAwake_;
    std::vector<std::weak_ptr<Component>> pendingStart_;
    std::vector<std::weak_ptr<SceneObject>> pendingDestroy_;
    std::vector<EngineSystem*> systems_;
    int awakeBatchDepth_ = 0;
    bool needsPurge_ = false;
    bool quitRequested_ = false;
    Vec2 screen_{1280, 800};
    Engine* previous_ = nullptr;
};

}  // namespace platform
