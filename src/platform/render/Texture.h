#pragma once
/// A rasterised image ready to draw: an SDL texture holding the image's ink (its fully
/// transparent border cut off, unless kept whole), where that ink sits in the image, and, on the
/// software renderer, its pixels for the loops in PixelOps (turning, scaling, tinting): a view of
/// the very pixels SDL draws from, so that the art is held once.
/// Upload() makes one from an image of any pixel format; Release() frees it.
#include <cstdint>

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;

namespace platform {

struct Texture {
    SDL_Texture* handle = nullptr;
    int width = 0, height = 0;                            // the whole image, as laid out
    int inkX = 0, inkY = 0, inkWidth = 0, inkHeight = 0;  // the part `handle` holds
    SDL_Surface* pixels = nullptr;  // software renderer: `handle`'s pixels, 32-bit ARGB, read only
    bool opaque = false;            // no pixel lets the frame show through
    uint64_t id = 0;                // unique while the program runs, for caches of copies
    uint64_t contentKey = 0;        // names the same pixels in every run (0: none known)
};

/// Whether `renderer` draws on the CPU (SDL's software renderer).
bool IsSoftwareRenderer(SDL_Renderer* renderer);

struct InkBox;

/// A texture of `image` (left as it is); an empty texture, with SDL's reason in SDL_GetError(),
/// when SDL cannot make one. `knownInk`: the image's FindInk, when already known.
Texture Upload(SDL_Renderer* renderer, SDL_Surface* image, bool keepWhole,
               const InkBox* knownInk = nullptr);
void Release(Texture& texture);

}  // namespace platform
