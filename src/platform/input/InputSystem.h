#pragma once
/// Pointer and back-key input of one engine. The app feeds raw events as they come (window
/// pixels, top-left origin, y down); the frame's dispatch phase turns them, in order, into hooks:
/// - one primary pointer: the left mouse button, or the first finger down while no other holds
///   the pointer (later fingers are ignored until it lifts);
/// - a press goes to a UI element under the pointer first (OnUiPress, then OnUiClick if released
///   over the same element), else to the front-most touch area under it (OnPointerDown); every
///   later frame of the hold sends OnPointerDrag, and the release OnPointerUp (then
///   OnPointerUpAsButton if it ended over that object), all to the object where the press began;
/// - OnPointerEnter / OnPointerExit whenever the pointer comes over / leaves any touch area, also
///   while a press that began elsewhere is held, also on mouse hover; moves are followed exactly
///   along the path between samples, so a fast swipe skips no area; a lifted finger leaves all.
/// Pointer state (see Pointer, BackKey) changes in the dispatch phase; "this frame" flags hold
/// until the next frame's dispatch. Install it once per engine and destroy it before the engine:
///     auto input = platform::InstallInput(engine);
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/EngineSystem.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/input/PointerHover.h"
#include "platform/input/TouchAreas.h"

namespace platform {

class Camera;
class Engine;

class InputSystem : public EngineSystem {
  public:
    struct PointerState {
        bool held = false;
        bool present = false;  // a mouse over the window, or a finger down
        bool pressedThisFrame = false;
        bool releasedThisFrame = false;
        Vec2 position;  // screen pixels, bottom-left origin, y up
    };
    /// The UI element object under a screen point (bottom-left origin), or nullptr.
    using UiHitTester = std::function<SceneObject*(Vec2 screenPixels)>;

    explicit InputSystem(Engine& engine);
    ~InputSystem() override;
    InputSystem(const InputSystem&) = delete;
    InputSystem& operator=(const InputSystem&) = delete;

    static InputSystem* For(const Engine& engine);
    /// The input of the running engine, or nullptr.
    static InputSystem* Current();

    // Raw events, in the order they happened.
    void MouseMoved(Vec2 windowPixels);
    /// Only button 0 (left) is the pointer.
    void MouseButton(int button, bool down, Vec2 windowPixels);
    /// The mouse left the window: the hover ends.
    void MouseLeft();
    void FingerDown(int64_t finger, Vec2 windowPixels);
    void FingerMoved(int64_t finger, Vec2 windowPixels);
    void FingerUp(int64_t finger, Vec2 windowPixels);
    void BackPressed();

    void SetUiHitTester(UiHitTester tester) { uiHit_ = std::move(tester); }
    void SetSortKeyProvider(SortKeyProvider provider) { sortKey_ = std::move(provider); }

    const PointerState& State() const { return state_; }
    bool BackPressedThisFrame() const { return back_; }

    void DispatchInput() override;
    void SceneUnloading() override;

  private:
    enum class Kind { Down, Move, Up, Leave, Back };
    enum class Source { Mouse, Finger };
    struct Raw {
        Kind kind;
        Source source;
        int64_t finger;
        Vec2 window;
    };
    void Handle(const Raw& e);
    bool IsHolder(const Raw& e) const;
    void Press(Vec2 screen);
    void MoveTo(Vec2 screen);
    void Release(Vec2 screen, bool fingerLifted);
    template <class Hook>
    void Send(SceneObject& object, Hook hook);
    Vec2 ToScreen(Vec2 window) const;
    /// The touch areas now; taken again only once game code may have changed them.
    const TouchAreas& Areas();
    const Camera* WorldCamera() const;

    Engine& engine_;
    std::vector<Raw> queue_;
    std::vector<Raw> dispatching_;  // this frame's events; its room is reused by the queue
    PointerState state_;
    bool back_ = false;
    Source holder_ = Source::Mouse;
    int64_t holderFinger_ = 0;
    Ref<SceneObject> pressed_, pressedUi_;
    int64_t pressFrame_ = 0;
    PointerHover hover_;
    uint64_t hooksSent_ = 0;  // pointer and UI hooks this system sent itself
    // Only hooks run game code during a dispatch, so the areas taken stay true until the next
    // hook (the UI hit tester and the sort keys only look). Outside a dispatch anything goes:
    // each one takes them afresh and empties them as it ends.
    TouchAreas areas_;
    bool areasTaken_ = false;
    uint64_t areasTakenAtHook_ = 0;
    UiHitTester uiHit_;
    SortKeyProvider sortKey_;
};

/// Creates the input of `engine`, which dispatches it in every frame from now on.
std::unique_ptr<InputSystem> InstallInput(Engine& engine);

}  // namespace platform
