// The floor of the start-up figure: a bare program doing what `lixo-no-lugar --headless
// --frames 1` must do before its first frame, with SDL2, SDL_ttf and OpenAL alone, measured as a
// whole process by bench/processo: an off-screen 1280x800 surface with SDL's software renderer,
// the game's font opened and one line of text rendered, OpenAL's null device opened with a
// context (as the headless game does), one frame cleared, the text copied on it and flushed.
// There is no art and no sound in it: what the game adds to that is the cost of its own start.
#include <AL/al.h>
#include <AL/alc.h>
#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <cstdlib>

int main() {
    setenv("ALSOFT_DRIVERS", "null", 0);
    if (SDL_Init(0) != 0 || TTF_Init() != 0) return 1;
    SDL_Surface* frame = SDL_CreateRGBSurfaceWithFormat(0, 1280, 800, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* r = frame ? SDL_CreateSoftwareRenderer(frame) : nullptr;
    TTF_Font* font = TTF_OpenFont("/usr/share/fonts/opentype/comic-neue/ComicNeue-Bold.otf", 40);
    ALCdevice* device = alcOpenDevice(nullptr);
    ALCcontext* context = device ? alcCreateContext(device, nullptr) : nullptr;
    if (!r || !font || !context || !alcMakeContextCurrent(context)) {
        std::fprintf(stderr, "floor_inicio: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Surface* line =
        TTF_RenderUTF8_Blended(font, "Lixo no Lugar", SDL_Color{255, 255, 255, 255});
    SDL_Texture* text = line ? SDL_CreateTextureFromSurface(r, line) : nullptr;
    SDL_SetRenderDrawColor(r, 49, 77, 121, 255);
    SDL_RenderClear(r);
    if (text) {
        const SDL_Rect to{20, 20, line->w, line->h};
        SDL_RenderCopy(r, text, nullptr, &to);
    }
    SDL_RenderFlush(r);
    SDL_DestroyTexture(text);
    SDL_FreeSurface(line);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
    alcCloseDevice(device);
    TTF_CloseFont(font);
    SDL_DestroyRenderer(r);
    SDL_FreeSurface(frame);
    TTF_Quit();
    SDL_Quit();
    return 0;
}
