#pragma once
/// Clips and controllers by name, read from scene data (JSON) or filled in code. The format:
///   { "clips": [ { "name": "entrando", "length": 1,          (length optional)
///       "tracks": [ { "path": "cabeca", "property": "position",
///                     "keys": [ {"time": 0, "value": [-8, 0]},
///                               {"time": 1, "value": [0, 0], "ease": "easeOut"} ] } ],
///       "events": [ {"time": 1, "function": "PlayAudioAnimacao", "argument": ""} ] } ],
///     "controllers": [ { "name": "personagem", "default": "fora",
///       "parameters": [ {"name": "andando", "type": "bool", "default": false} ],
///       "states": [ {"name": "fora", "clip": "fora", "loop": false, "speed": 1} ],
///       "transitions": [ {"from": "fora", "to": "entrando", "trigger": "gatilho_entrando"},
///                        {"from": "*", "to": "hit", "trigger": "gatilho_hit"},
///                        {"from": "feliz", "to": "neutra", "exitTime": 1},
///                        {"from": "a", "to": "b", "conditions":
///                           [ {"parameter": "andando", "compare": "true"} ]} ] } ] }
/// Properties: position and scale ([x, y] or [x, y, z]), rotation (degrees), color ("#RRGGBB",
/// "#RRGGBBAA" or [r, g, b, a] in 0..1), alpha, active (true/false), sprite (file name), float
/// (with "name", e.g. "_Angle"). Eases: linear, step, easeIn, easeOut, easeInOut.
/// Times are seconds. Any mistake, an unknown member included, throws AnimationDataError naming
/// the source, the clip or controller, the track and the key.
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/AnimationClip.h"
#include "platform/anim/AnimatorController.h"

namespace platform {

class AnimationDataError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class AnimationLibrary {
  public:
    /// Throws AnimationDataError when the name is taken.
    void AddClip(std::shared_ptr<const AnimationClip> clip);
    void AddController(std::string name, std::shared_ptr<const AnimatorController> controller);

    /// Throw std::out_of_range naming what is there when the name is missing.
    std::shared_ptr<const AnimationClip> Clip(std::string_view name) const;
    std::shared_ptr<const AnimatorController> Controller(std::string_view name) const;
    bool HasClip(std::string_view name) const;

    const std::vector<std::shared_ptr<const AnimationClip>>& Clips() const { return clips_; }
    size_t ControllerCount() const { return controllers_.size(); }

  private:
    std::vector<std::shared_ptr<const AnimationClip>> clips_;
    std::vector<std::pair<std::string, std::shared_ptr<const AnimatorController>>> controllers_;
};

/// Reads a library from JSON text; `source` names it in messages (a file name).
AnimationLibrary ParseAnimationLibrary(std::string_view jsonText, const std::string& source);
/// Reads a library from a file.
AnimationLibrary LoadAnimationLibrary(const std::string& path);

}  // namespace platform
