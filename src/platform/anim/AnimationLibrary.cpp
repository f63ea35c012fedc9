/*
 * Keeps clips and controllers in two lists, searched by name from the front, and hands them out as
 * shared pointers to const data. Adding refuses null and a name already taken, so a lookup has at
 * most one match. Loading reads a whole file into memory and leaves the rest to
 * ParseAnimationLibrary, which fills a library through the same add methods.
 */
#include "platform/anim/AnimationLibrary.h"

#include <fstream>
#include <sstream>

namespace platform {

void AnimationLibrary::AddClip(std::shared_ptr<const AnimationClip> clip) {
    if (!clip) throw AnimationDataError("AddClip needs a clip");
    if (HasClip(clip->Name()))
        throw AnimationDataError("two clips are named '" + clip->Name() +
                                 "': give each clip its own name");
    clips_.push_back(std::move(clip));
}

// The name is stored beside the controller, whereas a clip is filed under its own Name().
void AnimationLibrary::AddController(std::string name,
                                     std::shared_ptr<const AnimatorController> controller) {
    if (!controller) throw AnimationDataError("AddController needs a controller");
    for (auto& [n, c] : controllers_)
        if (n == name)
            throw AnimationDataError("two controllers are named '" + name +
                                     "': give each controller its own name");
    controllers_.emplace_back(std::move(name), std::move(controller));
}

bool AnimationLibrary::HasClip(std::string_view name) const {
    for (auto& c : clips_)
        if (c->Name() == name) return true;
    return false;
}

std::shared_ptr<const AnimationClip> AnimationLibrary::Clip(std::string_view name) const {
    std::string known;
    for (auto& c : clips_) {
        if (c->Name() == name) return c;
        // Collects the names passed over, such as 'idle', 'walk', for the message in case the
        // search fails.
        known += (known.empty() ? "'" : ", '") + c->Name() + "'";
    }
    throw std::out_of_range("no clip '" + std::string(name) + "' in the animation data (clips: " +
                            (known.empty() ? "none" : known) + ")");
}

std::shared_ptr<const AnimatorController> AnimationLibrary::Controller(
    std::string_view name) const {
    std::string known;
    for (auto& [n, c] : controllers_) {
        if (n == name) return c;
        known += (known.empty() ? "'" : ", '") + n + "'";
    }
    throw std::out_of_range(
        "no controller '" + std::string(name) +
        "' in the animation data (controllers: " + (known.empty() ? "none" : known) + ")");
}

AnimationLibrary LoadAnimationLibrary(const std::string& path) {
    // Binary mode hands the bytes to the parser without newline translation. The path also serves
    // as the source name in its messages.
    std::ifstream in(path, std::ios::binary);
    if (!in) throw AnimationDataError(path + ": cannot open the animation data; check the path");
    std::ostringstream text;
    text << in.rdbuf();
    return ParseAnimationLibrary(text.str(), path);
}

}  // namespace platform
