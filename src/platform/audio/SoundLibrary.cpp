#include "platform/audio/SoundLibrary.h"

#include <stdexcept>

#include "platform/audio/SoundCache.h"
#include "platform/audio/SynthSounds.h"

namespace platform {

SoundLibrary& SoundLibrary::Shared() {
    static SoundLibrary library = [] {
        SoundLibrary l;
        AddSynthesizedSounds(l);
        return l;
    }();
    return library;
}

void SoundLibrary::Add(std::shared_ptr<const SoundClip> clip) {
    if (!clip) throw std::invalid_argument("SoundLibrary::Add needs a clip, not nullptr");
    if (Entry* e = Lookup(clip->Name()); e && e->name == clip->Name()) {
        e->clip = std::move(clip);
        e->recipe = nullptr;
        return;
    }
    std::string name = clip->Name();
    entries_.push_back({std::move(name), nullptr, std::move(clip)});
}

void SoundLibrary::AddRecipe(std::string name, Recipe recipe) {
    if (!recipe)
        throw std::invalid_argument("SoundLibrary::AddRecipe('" + name + "') needs a recipe");
    for (auto& e : entries_)
        if (e.name == name) {
            e.recipe = std::move(recipe);
            e.clip = nullptr;
            return;
        }
    entries_.push_back({std::move(name), std::move(recipe), nullptr});
}

void SoundLibrary::AddAlias(std::string path, std::string name) {
    for (auto& [p, n] : aliases_)
        if (p == path) {
            n = std::move(name);
            return;
        }
    aliases_.emplace_back(std::move(path), std::move(name));
}

const SoundLibrary::Entry* SoundLibrary::Lookup(std::string_view nameOrPath) const {
    std::string_view name = nameOrPath;
    for (auto& [p, n] : aliases_)
        if (p == nameOrPath) name = n;
    for (auto& e : entries_)
        if (e.name == name) return &e;
    return nullptr;
}

SoundLibrary::Entry* SoundLibrary::Lookup(std::string_view nameOrPath) {
    return const_cast<Entry*>(static_cast<const SoundLibrary*>(this)->Lookup(nameOrPath));
}

bool SoundLibrary::Has(std::string_view nameOrPath) const {
    return Lookup(nameOrPath) != nullptr;
}

std::shared_ptr<const SoundClip> SoundLibrary::Find(std::string_view nameOrPath) {
    Entry* e = Lookup(nameOrPath);
    if (!e) return nullptr;
    if (!e->clip && e->recipe) e->clip = Made(*e);
    return e->clip;
}

std::shared_ptr<const SoundClip> SoundLibrary::Get(std::string_view nameOrPath) {
    if (auto clip = Find(nameOrPath)) return clip;
    std::string known;
    for (auto& e : entries_) known += (known.empty() ? "" : ", ") + e.name;
    throw std::runtime_error("no sound clip named '" + std::string(nameOrPath) +
                             "'; add it to the sound library or use one of: " + known);
}

std::vector<std::string> SoundLibrary::Names() const {
    std::vector<std::string> out;
    for (auto& e : entries_) out.push_back(e.name);
    return out;
}

void SoundLibrary::PrepareAll() {
    for (auto& e : entries_)
        if (!e.clip && e.recipe) e.clip = Made(e);
}

std::shared_ptr<const SoundClip> SoundLibrary::Made(const Entry& e) {
    // A recipe is our own code: what it makes is known by its name and the program's build.
    const uint64_t build = DiskCache::BuildKey();
    if (!build || !DiskCache::Enabled()) return e.recipe();
    return CachedClip(CacheKey().Add("sound").Add(e.name).Add(build).Value(), e.name, e.recipe);
}

}  // namespace platform
