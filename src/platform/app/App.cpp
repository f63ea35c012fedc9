#include "platform/app/App.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <optional>
#include <thread>

#include "platform/app/FrameLoop.h"
#include "platform/app/InputScript.h"
#include "platform/app/PageProbe.h"
#include "platform/app/QuitSignals.h"
#include "platform/app/Runtime.h"
#include "platform/audio/SoundLibrary.h"
#include "platform/core/DiskCache.h"
#include "platform/core/Log.h"
#include "platform/core/Printable.h"
#include "platform/core/Random.h"
#include "platform/store/DataDirectory.h"
#include "platform/store/PreferenceDump.h"
#include "platform/store/PreferenceStore.h"
#include "platform/store/SqliteStore.h"

namespace platform {

namespace {

constexpr double kMaxFrameSeconds = 0.1;  // a stall never turns into one giant step
constexpr double kTargetFrameSeconds = 1.0 / 60;

std::filesystem::path DataDirectory(const Options& o) {
    return o.dataDir.empty() ? DefaultDataDirectory() : std::filesystem::path(o.dataDir);
}

// A game given its own data folder keeps its start-up cache there too.
std::filesystem::path CacheDirectory(const Options& o) {
    return o.dataDir.empty() ? DefaultCacheDirectory() : DataDirectory(o) / "cache";
}

// Without a display (--no-draw) the script's pixels are the game's.
void FeedScript(InputScript& script, double now, InputSystem& input, Display* display) {
    for (const ScriptEvent& e : script.TakeDue(now)) {
        const Vec2 p = display ? display->ToGame({e.x, e.y}) : Vec2{e.x, e.y};
        switch (e.kind) {
            case ScriptEvent::Kind::Down:
                input.MouseButton(0, true, p);
                break;
            case ScriptEvent::Kind::Move:
                input.MouseMoved(p);
                break;
            case ScriptEvent::Kind::Up:
                input.MouseButton(0, false, p);
                break;
            case ScriptEvent::Kind::Back:
                input.BackPressed();
                break;
            case ScriptEvent::Kind::FocusLost:
            case ScriptEvent::Kind::FocusGained:
                if (display)
                    display->ReportFocus(e.kind == ScriptEvent::Kind::FocusGained);
                else  // what the display would tell the engine
                    Engine::Current().ApplicationPause(e.kind == ScriptEvent::Kind::FocusLost);
                break;
        }
    }
}

// Window events: pointer, back key, quit. Returns false when the player closed the window.
bool PollEvents(Display& display, InputSystem& input) {
    SDL_Event ev;
    bool running = true;
    while (SDL_PollEvent(&ev)) {
        if (display.HandleEvent(ev)) continue;
        const Vec2 perPoint = display.PixelsPerPoint();
        switch (ev.type) {
            case SDL_QUIT:
            case SDL_APP_TERMINATING:
                running = false;
                break;
            case SDL_MOUSEMOTION:
                if (ev.motion.which != SDL_TOUCH_MOUSEID)
                    input.MouseMoved(
                        display.ToGame({ev.motion.x * perPoint.x, ev.motion.y * perPoint.y}));
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                if (ev.button.which != SDL_TOUCH_MOUSEID)
                    input.MouseButton(
                        ev.button.button == SDL_BUTTON_LEFT ? 0 : ev.button.button,
                        ev.type == SDL_MOUSEBUTTONDOWN,
                        display.ToGame({ev.button.x * perPoint.x, ev.button.y * perPoint.y}));
                break;
            case SDL_WINDOWEVENT:
                if (ev.window.event == SDL_WINDOWEVENT_LEAVE) input.MouseLeft();
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                const Vec2 size = display.FrameSize();
                const Vec2 p = display.ToGame({ev.tfinger.x * size.x, ev.tfinger.y * size.y});
                if (ev.type == SDL_FINGERDOWN) input.FingerDown(ev.tfinger.fingerId, p);
                if (ev.type == SDL_FINGERMOTION) input.FingerMoved(ev.tfinger.fingerId, p);
                if (ev.type == SDL_FINGERUP) input.FingerUp(ev.tfinger.fingerId, p);
                break;
            }
            case SDL_KEYDOWN:
                if (!ev.key.repeat &&
                    (ev.key.keysym.sym == SDLK_ESCAPE || ev.key.keysym.sym == SDLK_AC_BACK))
                    input.BackPressed();
                break;
            default:
                break;
        }
    }
    return running;
}

std::string Joined(const std::vector<std::string>& names) {
    std::string out;
    for (const std::string& n : names) out += (out.empty() ? "'" : ", '") + n + "'";
    return out;
}

// A run with a known end must not wait for script events that come after it.
InputScript LoadScript(const Options& o) {
    InputScript script;
    try {
        script = InputScript::Load(o.script);
    } catch (const std::runtime_error& e) {
        throw UsageError(std::string("--script: ") + e.what());
    }
    if (o.frames && (o.fixedDt || o.headless)) {
        const double dt = o.fixedDt ? *o.fixedDt : kHeadlessFrameSeconds;
        for (const ScriptEvent& e : script.Events())
            if (e.atSeconds > double(*o.frames) * dt + 1e-9)
                throw UsageError("--script: line " + std::to_string(e.line) + " at " +
                                 ShortNumber(e.atSeconds) + " s comes after the run ends (" +
                                 std::to_string(*o.frames) + " frames of " + ShortNumber(dt) +
                                 " s)");
    }
    return script;
}

// Whether the run may go on after the scene builds so far. A scene that could not be built is
// never left on screen half made: a window shows the game's error card, a headless run (or a
// window whose error card failed too) ends; the message is in the log already.
bool SurvivesBuildFailures(Engine& engine, const GameHooks& hooks, bool headless, int& seen) {
    if (engine.BuildFailures() == seen) return true;
    seen = engine.BuildFailures();
    const std::string& failed = engine.LastBuildFailure().scene;
    if (headless || hooks.errorScene.empty() || failed == hooks.errorScene ||
        !engine.HasScene(hooks.errorScene))
        return false;
    engine.LoadSceneNow(hooks.errorScene);
    return SurvivesBuildFailures(engine, hooks, headless, seen);
}

class FrameClock {
  public:
    explicit FrameClock(std::optional<double> fixed) : fixed_(fixed) {}
    double Next() {
        if (fixed_) return *fixed_;
        const auto now = std::chrono::steady_clock::now();
        double dt = std::chrono::duration<double>(now - last_).count();
        last_ = now;
        return dt > kMaxFrameSeconds ? kMaxFrameSeconds : dt;
    }
    void Restart() { last_ = std::chrono::steady_clock::now(); }
    void Pace() const {
        if (fixed_) return;
        const auto spent = std::chrono::steady_clock::now() - last_;
        const auto target = std::chrono::duration<double>(kTargetFrameSeconds);
        if (spent < target) std::this_thread::sleep_for(target - spent);
    }

  private:
    std::optional<double> fixed_;
    std::chrono::steady_clock::time_point last_ = std::chrono::steady_clock::now();
};

// One run of the game from its first frame to its last: its options and hooks are copies,
// because in a browser the frames come after RunApp (and main) have returned.
class AppRun final : public FrameLoop {
  public:
    AppRun(const Options& options, const GameHooks& hooks, const RuntimeOptions& ro)
        : o_(options),
          hooks_(hooks),
          runtime_(ro),
          captured_(o_.captures.size(), false),
          clock_(o_.fixedDt ? o_.fixedDt
                            : (o_.headless ? std::optional<double>(kHeadlessFrameSeconds)
                                           : std::nullopt)) {}

    Runtime& GetRuntime() { return runtime_; }
    const Options& Opts() const { return o_; }
    const GameHooks& Hooks() const { return hooks_; }
    int& BuildFailures() { return buildFailures_; }
    void SetScript(std::optional<InputScript> script) { script_ = std::move(script); }
    void SetBotDone(std::function<bool()> done) { botDone_ = std::move(done); }
    /// The first frame's time counts from here, not from before the scene was built.
    void StartClock() { clock_.Restart(); }

    bool Step() override;
    void Pace() override { clock_.Pace(); }
    int Finish() override {
        // The engine flushes the store on quit.
        runtime_.GetEngine().ApplicationQuit();
        return exitCode_;
    }

  private:
    void Capture(double now);

    Options o_;
    GameHooks hooks_;
    Runtime runtime_;
    std::optional<InputScript> script_;
    std::function<bool()> botDone_;
    std::vector<bool> captured_;
    FrameClock clock_;
    int buildFailures_ = 0;
    int64_t frame_ = 0;
    int exitCode_ = 0;
};

bool AppRun::Step() {
    if ((o_.frames && frame_ >= *o_.frames) || QuitSignal()) return false;
    ++frame_;
    Engine& engine = runtime_.GetEngine();
    Display* display = runtime_.Screen();  // none with --no-draw
    const bool headless = !display || display->IsHeadless();
    if (!headless && !PollEvents(*display, runtime_.Input())) return false;
    if (script_) FeedScript(*script_, Time::RealtimeSinceStartup(), runtime_.Input(), display);
    engine.Frame(clock_.Next());
    if (!SurvivesBuildFailures(engine, hooks_, headless, buildFailures_)) {
        exitCode_ = 1;
        return false;
    }
    Capture(Time::RealtimeSinceStartup());
    if (!headless) display->Present();
    if (engine.QuitRequested()) return false;
    // Headless runs without --frames end once the script, the captures and the built-in
    // player's match are done.
    return !(headless && !o_.frames && (!script_ || script_->Finished()) &&
             std::all_of(captured_.begin(), captured_.end(), [](bool b) { return b; }) &&
             (!botDone_ || botDone_()));
}

void AppRun::Capture(double now) {
    for (size_t i = 0; i < o_.captures.size(); ++i) {
        if (captured_[i] || now + 1e-9 < o_.captures[i].atSeconds) continue;
        captured_[i] = true;
        try {
            runtime_.Screen()->SavePng(o_.captures[i].file);  // --no-draw has no captures
        } catch (const std::exception& e) {
            Log::Error(e.what());
            exitCode_ = 1;
        }
    }
}

}  // namespace

int RunApp(const Options& options, const GameHooks& gameHooks) {
    if (options.seed) Random::SeedAll(*options.seed);
    if (options.dumpPrefs) {
        std::puts(DumpPreferencesJson(SqliteStore::ReadOnly(DataDirectory(options))).c_str());
        return 0;
    }
    CatchQuitSignals();
    PreferenceStore::SetCurrent(SqliteStore::Open(DataDirectory(options)));
    DiskCache::SetDirectory(CacheDirectory(options));
    std::optional<InputScript> script;
    if (!options.script.empty()) script = LoadScript(options);

    RuntimeOptions ro;
    ro.headless = options.headless;
    ro.softwareRenderer = options.softwareRenderer;
    ro.acceleratedRenderer = options.acceleratedRenderer;
    ro.display = !options.noDraw;
    ro.width = options.width;
    ro.height = options.height;
    auto run = std::make_unique<AppRun>(options, gameHooks, ro);
    run->SetScript(std::move(script));
    const Options& o = run->Opts();
    const GameHooks& hooks = run->Hooks();
    Runtime& runtime = run->GetRuntime();
    // Synthesise every sound now, so the music never makes the first match stutter.
    SoundLibrary::Shared().PrepareAll();
    Engine& engine = runtime.GetEngine();
    Display* display = runtime.Screen();  // none with --no-draw
    // The engine flushes the store on pause and on quit.
    if (display)
        display->SetPauseListener([&engine](bool paused) { engine.ApplicationPause(paused); });

    hooks.registerScenes(engine);
    const std::string scene = o.scene.empty() ? hooks.openingScene : o.scene;
    if (!engine.HasScene(scene))
        throw UsageError("--scene: no scene named '" + Printable(scene) +
                         "': see the list of scenes in the README");
    if (o.bot && !hooks.startBot) throw UsageError("--bot: this build has no built-in player");
    if (o.bot &&
        std::find(hooks.botScenes.begin(), hooks.botScenes.end(), scene) == hooks.botScenes.end())
        throw UsageError("--bot plays only from these scenes: " + Joined(hooks.botScenes) +
                         "; not from '" + Printable(scene) + "'");
    if (o.place && hooks.choosePlace) hooks.choosePlace(*o.place);
    engine.LoadSceneNow(scene);
    if (!SurvivesBuildFailures(engine, hooks, !display || display->IsHeadless(),
                               run->BuildFailures()))
        return 1;
    if (o.bot) run->SetBotDone(hooks.startBot(engine, runtime.Input(), *o.bot));
    SetPageProbe(hooks.describeScreen);
    run->StartClock();
    return DriveFrames(std::move(run));
}

}  // namespace platform
