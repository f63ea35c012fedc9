#include "platform/render/Texture.h"

#include <SDL.h>

#include <atomic>

#include "platform/render/PixelOps.h"

namespace platform {

namespace {

std::atomic<uint64_t> gNextId{1};

SDL_Surface* Crop(SDL_Surface* image, const InkBox& ink) {
    SDL_Surface* out =
        SDL_CreateRGBSurfaceWithFormat(0, ink.width, ink.height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!out) return nullptr;
    SDL_Rect from{ink.x, ink.y, ink.width, ink.height};
    SDL_SetSurfaceBlendMode(image, SDL_BLENDMODE_NONE);
    SDL_BlitSurface(image, &from, out, nullptr);
    return out;
}

// Whether a streaming ARGB texture of `renderer` keeps its pixels where its lock hands them out
// and draws from them: so SDL's software renderer does when ARGB is one of its own formats (any
// other would be converted to one behind the lock).
bool DrawsFromLockedPixels(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (!renderer || SDL_GetRendererInfo(renderer, &info) != 0 ||
        (info.flags & SDL_RENDERER_SOFTWARE) == 0)
        return false;
    for (Uint32 i = 0; i < info.num_texture_formats; ++i)
        if (info.texture_formats[i] == SDL_PIXELFORMAT_ARGB8888) return true;
    return false;
}

// The ink of `image` written as ARGB into a streaming texture, with `view` a surface over the
// texture's own pixels (owning none), so that the loops in PixelOps read the one copy SDL draws
// from. Null, with nothing kept, when SDL cannot make the texture or a second lock does not hand
// out the same pixels (the caller then keeps a copy of its own).
SDL_Texture* ShareInk(SDL_Renderer* renderer, SDL_Surface* image, const InkBox& ink,
                      SDL_Surface*& view) {
    view = nullptr;
    SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                             SDL_TEXTUREACCESS_STREAMING, ink.width, ink.height);
    if (!texture) return nullptr;
    void* pixels = nullptr;
    int pitch = 0;
    bool converted = false;
    if (SDL_LockTexture(texture, nullptr, &pixels, &pitch) == 0) {
        const auto* from = static_cast<const Uint8*>(image->pixels) + ink.y * image->pitch +
                           ink.x * image->format->BytesPerPixel;
        converted = SDL_ConvertPixels(ink.width, ink.height, image->format->format, from,
                                      image->pitch, SDL_PIXELFORMAT_ARGB8888, pixels, pitch) == 0;
        SDL_UnlockTexture(texture);
        void* again = nullptr;
        int againPitch = 0;
        if (SDL_LockTexture(texture, nullptr, &again, &againPitch) == 0) {
            SDL_UnlockTexture(texture);
            if (converted && again == pixels && againPitch == pitch)
                view = SDL_CreateRGBSurfaceWithFormatFrom(pixels, ink.width, ink.height, 32, pitch,
                                                          SDL_PIXELFORMAT_ARGB8888);
        }
    }
    if (!view) {
        SDL_DestroyTexture(texture);
        return nullptr;
    }
    return texture;
}

// The ink of `argb` (freed) copied into a texture; on the software renderer its pixels are
// also kept in `kept`, when given. Null when SDL cannot make the texture.
SDL_Texture* CopyInk(SDL_Renderer* renderer, SDL_Surface* argb, const InkBox& ink,
                     SDL_Surface** kept) {
    SDL_Surface* part = argb;
    if (ink.width != argb->w || ink.height != argb->h) {
        part = Crop(argb, ink);
        SDL_FreeSurface(argb);
        if (!part) return nullptr;
    }
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, part);
    if (kept && texture)
        *kept = part;
    else
        SDL_FreeSurface(part);
    return texture;
}

// Whether FindInk can read `image` as it is: 32-bit pixels with alpha in the top byte, as
// rasterised art (RGBA) and text (ARGB) come.
bool AlphaOnTop(SDL_Surface* image) {
    return image->format->BytesPerPixel == 4 && image->format->Amask == 0xff000000u &&
           !SDL_MUSTLOCK(image) && !SDL_HasColorKey(image);
}

}  // namespace

bool IsSoftwareRenderer(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    return renderer && SDL_GetRendererInfo(renderer, &info) == 0 &&
           (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

Texture Upload(SDL_Renderer* renderer, SDL_Surface* image, bool keepWhole, const InkBox* knownInk) {
    // Art is read where it is when it can be, so that rasterising holds no third copy of it.
    SDL_Surface* argb =
        AlphaOnTop(image) ? nullptr : SDL_ConvertSurfaceFormat(image, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!argb && !AlphaOnTop(image)) return {};
    SDL_Surface* source = argb ? argb : image;
    const PixelView view{static_cast<const uint32_t*>(source->pixels), source->w, source->h,
                         source->pitch / 4};
    InkBox ink = knownInk ? *knownInk : FindInk(view);
    if (keepWhole || ink.width == 0) ink = {0, 0, source->w, source->h, ink.opaque};
    Texture t;
    t.width = image->w;
    t.height = image->h;
    t.inkX = ink.x;
    t.inkY = ink.y;
    t.inkWidth = ink.width;
    t.inkHeight = ink.height;
    t.opaque = ink.opaque;
    const bool software = IsSoftwareRenderer(renderer);
    if (DrawsFromLockedPixels(renderer)) t.handle = ShareInk(renderer, source, ink, t.pixels);
    if (!t.handle && !argb) argb = SDL_ConvertSurfaceFormat(image, SDL_PIXELFORMAT_ARGB8888, 0);
    if (t.handle)
        SDL_FreeSurface(argb);
    else if (argb)
        t.handle = CopyInk(renderer, argb, ink, software ? &t.pixels : nullptr);
    if (t.handle) {
        // The software path never tints a texture itself (PixelOps makes tinted copies), so an
        // opaque image can be copied without blending.
        SDL_SetTextureBlendMode(t.handle,
                                software && t.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(t.handle, SDL_ScaleModeLinear);
        t.id = gNextId++;
    }
    return t;
}

void Release(Texture& t) {
    if (t.pixels) SDL_FreeSurface(t.pixels);  // a view frees none of the texture's pixels
    if (t.handle) SDL_DestroyTexture(t.handle);
    t = {};
}

}  // namespace platform
