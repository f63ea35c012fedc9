#include "platform/render/PixelCache.h"

#include <SDL.h>

#include "platform/core/Log.h"

namespace platform {

namespace {

int RoundUp(int v, int to) {
    return (v + to - 1) / to * to;
}

}  // namespace

PixelCache::~PixelCache() {
    for (auto& [key, e] : entries_) SDL_DestroyTexture(e.slot.handle);
    for (auto& s : pool_) SDL_DestroyTexture(s.handle);
}

PixelCache::Slot PixelCache::Acquire(int width, int height, bool withoutAlpha) {
    // The smallest pooled texture that holds the copy, unless it would waste most of itself.
    const int64_t area = int64_t(width) * height;
    size_t best = pool_.size();
    for (size_t i = 0; i < pool_.size(); ++i) {
        const Slot& s = pool_[i];
        if (s.width < width || s.height < height || s.withoutAlpha != withoutAlpha) continue;
        const int64_t a = int64_t(s.width) * s.height;
        if (a > 4 * area + 4096) continue;
        if (best == pool_.size() || a < int64_t(pool_[best].width) * pool_[best].height) best = i;
    }
    if (best < pool_.size()) {
        const Slot s = pool_[best];
        pool_[best] = pool_.back();
        pool_.pop_back();
        return s;
    }
    Slot s;
    s.width = RoundUp(width, 16);
    s.height = RoundUp(height, 16);
    s.withoutAlpha = withoutAlpha;
    s.handle = SDL_CreateTexture(renderer_,
                                 withoutAlpha ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_ARGB8888,
                                 SDL_TEXTUREACCESS_STREAMING, s.width, s.height);
    if (!s.handle) {
        Log::Error("no texture for a " + std::to_string(width) + "x" + std::to_string(height) +
                   " drawing (" + SDL_GetError() + "): the sprite may be too large");
        return {};
    }
    SDL_SetTextureBlendMode(s.handle, SDL_BLENDMODE_BLEND);
    return s;
}

PixelCache::Copy PixelCache::Get(const Key& key, int width, int height,
                                 const std::function<void(const PixelBlock&)>& make,
                                 bool withoutAlpha) {
    if (width <= 0 || height <= 0) return {};
    if (auto it = entries_.find(key); it != entries_.end()) {
        it->second.slot.lastUsed = frame_;
        return {it->second.slot.handle, it->second.width, it->second.height};
    }
    Slot slot = Acquire(width, height, withoutAlpha);
    if (!slot.handle) return {};
    const SDL_Rect area{0, 0, width, height};
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(slot.handle, &area, &pixels, &pitch) != 0) {
        pool_.push_back(slot);
        return {};
    }
    make(PixelBlock{static_cast<uint32_t*>(pixels), width, height, pitch / 4});
    SDL_UnlockTexture(slot.handle);
    slot.lastUsed = frame_;
    entries_.emplace(key, Entry{slot, width, height});
    return {slot.handle, width, height};
}

bool PixelCache::DrawStraight(const Key& key) {
    if (entries_.count(key) ||
        std::find(straightBefore_.begin(), straightBefore_.end(), key) != straightBefore_.end())
        return false;
    straight_.push_back(key);
    return true;
}

void PixelCache::EndFrame(int keepFrames) {
    straightBefore_.swap(straight_);
    straight_.clear();
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.slot.lastUsed < frame_) {
            pool_.push_back(it->second.slot);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
    ++frame_;
    for (size_t i = 0; i < pool_.size();) {
        if (frame_ - pool_[i].lastUsed > keepFrames) {
            SDL_DestroyTexture(pool_[i].handle);
            pool_[i] = pool_.back();
            pool_.pop_back();
        } else {
            ++i;
        }
    }
}

}  // namespace platform
