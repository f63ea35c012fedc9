#pragma once
/// Copies the software renderer would make slowly, or anew on every draw, made instead by the
/// loops in PixelOps into streaming textures that are then copied 1:1 onto the frame: tinted,
/// turned, scaled or mirrored copies of textures, and translucent flat blocks. A copy is asked
/// for by a key holding everything it depends on, so one drawn the same way frame after frame is
/// made once. A copy not asked for during a frame gives its texture back to a pool that later
/// copies reuse, so a sprite that turns every frame allocates nothing.
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "platform/render/PixelOps.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace platform {

class PixelCache {
  public:
    struct Key {
        uint64_t source = 0;  // the texture copied (Texture::id), 0 for none
        std::array<int64_t, 12> values{};
        // Spelled out: the web build's C++ library has no <=> for std::array.
        bool operator<(const Key& o) const {
            return source != o.source ? source < o.source : values < o.values;
        }
        bool operator==(const Key&) const = default;
    };
    /// A copy: its pixels fill width × height from the top-left corner of `handle`.
    struct Copy {
        SDL_Texture* handle = nullptr;
        int width = 0, height = 0;
    };

    explicit PixelCache(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~PixelCache();
    PixelCache(const PixelCache&) = delete;
    PixelCache& operator=(const PixelCache&) = delete;

    /// The copy for `key`, `width` × `height` pixels; `make` fills its pixels when it is not
    /// cached. An empty copy when SDL cannot make the texture. A copy `withoutAlpha` ignores
    /// the alpha its pixels are given (to be faded whole by the texture's alpha, which SDL
    /// blends several times faster than alpha in every pixel).
    Copy Get(const Key& key, int width, int height,
             const std::function<void(const PixelBlock&)>& make, bool withoutAlpha = false);
    /// Ends a frame: copies it did not use go back to the pool; pooled textures idle for
    /// `keepFrames` are freed.
    void EndFrame(int keepFrames = 120);
    size_t Count() const { return entries_.size(); }
    size_t Pooled() const { return pool_.size(); }

  private:
    struct Slot {
        SDL_Texture* handle = nullptr;
        int width = 0, height = 0;  // the texture's size
        bool withoutAlpha = false;
        int64_t lastUsed = 0;
    };
    struct Entry {
        Slot slot;
        int width = 0, height = 0;
    };
    Slot Acquire(int width, int height, bool withoutAlpha);

    SDL_Renderer* renderer_;
    std::map<Key, Entry> entries_;
    std::vector<Slot> pool_;
    int64_t frame_ = 0;
};

}  // namespace platform
