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

}  // namespace

bool IsSoftwareRenderer(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    return renderer && SDL_GetRendererInfo(renderer, &info) == 0 &&
           (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

Texture Upload(SDL_Renderer* renderer, SDL_Surface* image, bool keepWhole) {
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(image, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!argb) return {};
    const PixelView view{static_cast<const uint32_t*>(argb->pixels), argb->w, argb->h,
                         argb->pitch / 4};
    InkBox ink = FindInk(view);
    if (keepWhole || ink.width == 0) ink = {0, 0, argb->w, argb->h, ink.opaque};
    SDL_Surface* part = argb;
    if (ink.width != argb->w || ink.height != argb->h) {
        part = Crop(argb, ink);
        SDL_FreeSurface(argb);
        if (!part) return {};
    }
    Texture t;
    t.width = image->w;
    t.height = image->h;
    t.inkX = ink.x;
    t.inkY = ink.y;
    t.inkWidth = ink.width;
    t.inkHeight = ink.height;
    t.opaque = ink.opaque;
    t.handle = SDL_CreateTextureFromSurface(renderer, part);
    const bool software = IsSoftwareRenderer(renderer);
    if (t.handle) {
        // The software path never tints a texture itself (PixelOps makes tinted copies), so an
        // opaque image can be copied without blending.
        SDL_SetTextureBlendMode(t.handle,
                                software && t.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(t.handle, SDL_ScaleModeLinear);
        t.id = gNextId++;
    }
    if (software && t.handle)
        t.pixels = part;
    else
        SDL_FreeSurface(part);
    return t;
}

void Release(Texture& t) {
    if (t.handle) SDL_DestroyTexture(t.handle);
    if (t.pixels) SDL_FreeSurface(t.pixels);
    t = {};
}

}  // namespace platform
