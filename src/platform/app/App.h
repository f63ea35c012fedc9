#pragma once
/// The game's frame loop around a Runtime: the saved progress, window or headless surface, events,
/// scripted pointer input, captures at given game times, pause and quit. The game plugs in
/// through GameHooks, so the loop knows no scene.
#include <functional>
#include <string>
#include <vector>

#include "platform/app/Options.h"

namespace platform {

class Engine;
class InputSystem;

struct GameHooks {
    /// Registers every scene with the engine.
    std::function<void(Engine&)> registerScenes;
    /// The scene to open when --scene is not given.
    std::string openingScene;
    /// The scene a window shows when another scene could not be built (it reads
    /// Engine::LastBuildFailure); a headless run ends with status 1 instead. May be empty.
    std::string errorScene;
    /// Applies --place before the match scene loads.
    std::function<void(int place)> choosePlace;
    /// Installs the built-in player of --bot (skill name, "" for the default); may be empty.
    /// Returns a test telling when the player has played its match to the end: a headless run
    /// without --frames stops then.
    std::function<std::function<bool()>(Engine&, InputSystem&, const std::string& skill)> startBot;
    /// The scenes the built-in player can start from; --bot elsewhere is a usage error.
    std::vector<std::string> botScenes;
    /// What a browser test reads of the screen, as one JSON text (see PageProbe.h); may be empty.
    std::function<std::string()> describeScreen;
};

/// Runs the game until it quits or --frames is reached; returns the process exit code. A mistake
/// of the command line found only now throws UsageError.
int RunApp(const Options& options, const GameHooks& hooks);

}  // namespace platform
