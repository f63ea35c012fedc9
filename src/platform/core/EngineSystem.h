#pragma once
/// An engine service (physics, input, animation, drawing, sound) that takes part in the frame
/// loop. The engine calls the phases in frame order; see Engine::Frame.
namespace platform {

class SceneObject;
class Component;

class EngineSystem {
  public:
    virtual ~EngineSystem() = default;
    /// One physics step, after every component's FixedUpdate.
    virtual void PhysicsStep(double /*seconds*/) {}
    /// After the physics steps: pointer and UI event dispatch.
    virtual void DispatchInput() {}
    /// After routines: animators advance.
    virtual void Animate(double /*scaledSeconds*/, double /*realSeconds*/) {}
    /// Drawing of the frame.
    virtual void Draw() {}
    /// A component is being destroyed or its object deactivated (drop references to it).
    virtual void ComponentGone(Component& /*component*/) {}
    /// The current scene is about to be torn down.
    virtual void SceneUnloading() {}
    /// The application was paused or resumed, after every component heard of it.
    virtual void ApplicationPaused(bool /*paused*/) {}
    /// The application is quitting, after every component heard of it.
    virtual void ApplicationQuitting() {}
};

}  // namespace platform
