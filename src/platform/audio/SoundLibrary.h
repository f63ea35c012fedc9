#pragma once
/// Sound clips by name, and the resource paths the game loads clips by. A name may be bound to a
/// recipe that makes the clip on its first request (the synthesised sounds), so a program pays
/// only for what it plays; PrepareAll makes every clip at once (the app does it at start-up so
/// that no sound is synthesised in the middle of a match). With the disk cache on, a clip a
/// recipe made under this build is read back from it (SoundCache.h).
/// Shared() is the process-wide library with every synthesised sound of the engine (names in
/// SynthSounds.h) and the game's resource paths already bound.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/SoundClip.h"

namespace platform {

class SoundLibrary {
  public:
    using Recipe = std::function<std::shared_ptr<const SoundClip>()>;

    static SoundLibrary& Shared();

    /// Adds (or replaces) a clip under its own name.
    void Add(std::shared_ptr<const SoundClip> clip);
    void AddRecipe(std::string name, Recipe recipe);
    /// Makes `path` another name of the clip `name` (resource paths of the scenes).
    void AddAlias(std::string path, std::string name);

    bool Has(std::string_view nameOrPath) const;
    /// The clip, made now if needed; nullptr when nothing has that name or path.
    std::shared_ptr<const SoundClip> Find(std::string_view nameOrPath);
    /// Like Find, but an unknown name is an error that lists the known ones.
    std::shared_ptr<const SoundClip> Get(std::string_view nameOrPath);
    /// Every name (not the aliases), in the order added.
    std::vector<std::string> Names() const;
    void PrepareAll();

  private:
    struct Entry {
        std::string name;
        Recipe recipe;
        std::shared_ptr<const SoundClip> clip;
    };
    static std::shared_ptr<const SoundClip> Made(const Entry& e);
    Entry* Lookup(std::string_view nameOrPath);
    const Entry* Lookup(std::string_view nameOrPath) const;

    std::vector<Entry> entries_;
    std::vector<std::pair<std::string, std::string>> aliases_;  // path -> name
};

}  // namespace platform
