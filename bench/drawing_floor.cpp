// The floor of bench_drawing: bare SDL drawing the same load with the same textures, made once
// at their drawn size (SVGs rasterised by SDL_image, text lines by SDL_ttf), and the trail as one
// indexed triangle list. Nothing is sorted, laid out or looked up: the least any engine can do.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <deque>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "DrawingLoad.h"

namespace {

struct Floor {
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::vector<SDL_Texture*> sprites;
    std::vector<SDL_Texture*> texts;
    std::vector<bench::SpritePlace> places = bench::SpritePlaces();
    std::deque<std::pair<float, float>> trail;
    double now = 0;

    Floor() {
        TTF_Init();
        surface = SDL_CreateRGBSurfaceWithFormat(0, bench::kWidth, bench::kHeight, 32,
                                                 SDL_PIXELFORMAT_ARGB8888);
        renderer = SDL_CreateSoftwareRenderer(surface);
        const int px = int(bench::kSpriteHeight * bench::kPixelsPerUnit);
        for (const char* file : bench::SpriteFiles()) {
            std::ifstream in(std::string(LNL_BENCH_ASSETS) + "/" + file, std::ios::binary);
            std::ostringstream text;
            text << in.rdbuf();
            const std::string svg = text.str();
            SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), int(svg.size()));
            SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, 0, px);
            SDL_RWclose(rw);
            sprites.push_back(SDL_CreateTextureFromSurface(renderer, s));
            // The same filtering as the game's, so that both draw the same picture.
            SDL_SetTextureScaleMode(sprites.back(), SDL_ScaleModeLinear);
            SDL_FreeSurface(s);
        }
        TTF_Font* font = TTF_OpenFont("/usr/share/fonts/opentype/comic-neue/ComicNeue-Regular.otf",
                                      int(bench::kFontPixels));
        for (int i = 0; i < bench::kTexts; ++i) {
            SDL_Surface* s =
                TTF_RenderUTF8_Blended(font, bench::TextLine(i).c_str(), SDL_Color{0, 0, 0, 255});
            texts.push_back(SDL_CreateTextureFromSurface(renderer, s));
            SDL_FreeSurface(s);
        }
        TTF_CloseFont(font);
    }
    ~Floor() {
        for (auto* t : sprites) SDL_DestroyTexture(t);
        for (auto* t : texts) SDL_DestroyTexture(t);
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }

    SDL_FPoint ToPixel(float x, float y) const {
        return {bench::kWidth / 2.f + x * bench::kPixelsPerUnit,
                bench::kHeight / 2.f - y * bench::kPixelsPerUnit};
    }

    void DrawTrail() {
        float x = 0, y = 0;
        bench::TrailPoint(now, x, y);
        trail.push_back({x, y});
        const size_t keep = size_t(bench::kTrailSeconds / bench::kFrameSeconds);
        while (trail.size() > keep) trail.pop_front();
        std::vector<SDL_Vertex> v;
        std::vector<int> idx;
        const float half = bench::kTrailWidth / 2;
        for (size_t i = 0; i < trail.size(); ++i) {
            const auto& a = trail[i > 0 ? i - 1 : i];
            const auto& b = trail[i + 1 < trail.size() ? i + 1 : i];
            float dx = b.first - a.first, dy = b.second - a.second;
            const float len = std::sqrt(dx * dx + dy * dy);
            if (len > 0) dx /= len, dy /= len;
            const Uint8 alpha = Uint8(255 * i / trail.size());
            const SDL_Color c{255, 152, 0, alpha};
            v.push_back({ToPixel(trail[i].first - dy * half, trail[i].second + dx * half), c, {}});
            v.push_back({ToPixel(trail[i].first + dy * half, trail[i].second - dx * half), c, {}});
            if (i > 0) {
                const int k = int(2 * (i - 1));
                idx.insert(idx.end(), {k, k + 1, k + 2, k + 1, k + 3, k + 2});
            }
        }
        SDL_RenderGeometry(renderer, nullptr, v.data(), int(v.size()), idx.data(), int(idx.size()));
    }

    void Frame() {
        now += bench::kFrameSeconds;
        SDL_SetRenderDrawColor(renderer, 49, 77, 121, 255);
        SDL_RenderClear(renderer);
        for (const auto& p : places) {
            SDL_Texture* t = sprites[size_t(p.file)];
            int w = 0, h = 0;
            SDL_QueryTexture(t, nullptr, nullptr, &w, &h);
            const SDL_FPoint c = ToPixel(p.x, p.y);
            const SDL_FRect dst{c.x - w / 2.f, c.y - h / 2.f, float(w), float(h)};
            if (p.degrees == 0)
                SDL_RenderCopyF(renderer, t, nullptr, &dst);
            else
                SDL_RenderCopyExF(renderer, t, nullptr, &dst, -p.degrees, nullptr, SDL_FLIP_NONE);
        }
        for (int i = 0; i < bench::kTexts; ++i) {
            float x = 0, y = 0;
            bench::TextCorner(i, x, y);
            int w = 0, h = 0;
            SDL_QueryTexture(texts[size_t(i)], nullptr, nullptr, &w, &h);
            const SDL_FRect dst{x, y, float(w), float(h)};
            SDL_RenderCopyF(renderer, texts[size_t(i)], nullptr, &dst);
        }
        DrawTrail();
        SDL_RenderFlush(renderer);
    }
};

void BM_Frame(benchmark::State& state) {
    Floor f;
    for (int i = 0; i < 60; ++i) f.Frame();
    for (auto _ : state) f.Frame();
}
BENCHMARK(BM_Frame)->Unit(benchmark::kMillisecond);

void BM_StartToFirstFrame(benchmark::State& state) {
    for (auto _ : state) {
        Floor f;
        f.Frame();
    }
}
BENCHMARK(BM_StartToFirstFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
