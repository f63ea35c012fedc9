#pragma once
/// The floors' bare drawing and physics: an off-screen surface with SDL's software renderer, the
/// textures a recording needs made at their drawn size (SVGs by SDL_image, texts by SDL_ttf), a
/// recorded frame drawn as plain SDL calls in order, and the recorded bodies stepped once in a
/// Box2D world. Shared by floor_partida and floor_memoria.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "RetratoPartida.h"

namespace bench {

inline constexpr int kLargura = 1280, kAltura = 800;
inline constexpr float kPasso = 0.02f;
inline const char* kFonte = "/usr/share/fonts/opentype/comic-neue/ComicNeue-Bold.otf";

inline SDL_Color Sdl(const bench::Cor& c) {
    return {Uint8(c.r), Uint8(c.g), Uint8(c.b), Uint8(c.a)};
}

struct Piso {
    SDL_Surface* superficie = nullptr;
    SDL_Renderer* r = nullptr;
    struct Usada {
        SDL_Texture* t = nullptr;
        int quadro = 0;  // the last frame that drew it
    };
    std::map<std::tuple<std::string, int, int>, Usada> sprites;
    std::map<std::tuple<std::string, int>, Usada> textos;
    int quadro = 0;
    std::map<int, TTF_Font*> fontes;
    std::map<int, SDL_Texture*> discos;
    b2World mundo{b2Vec2(0, -9.81f)};
    std::vector<b2Body*> corpos;

    Piso() {
        TTF_Init();
        superficie =
            SDL_CreateRGBSurfaceWithFormat(0, kLargura, kAltura, 32, SDL_PIXELFORMAT_ARGB8888);
        r = SDL_CreateSoftwareRenderer(superficie);
    }
    ~Piso() {
        for (auto& [k, u] : sprites) SDL_DestroyTexture(u.t);
        for (auto& [k, u] : textos) SDL_DestroyTexture(u.t);
        for (auto& [k, f] : fontes) TTF_CloseFont(f);
        for (auto& [k, t] : discos) SDL_DestroyTexture(t);
        SDL_DestroyRenderer(r);
        SDL_FreeSurface(superficie);
        TTF_Quit();
    }

    SDL_Texture* Sprite(const bench::Elemento& e) {
        const auto chave = std::make_tuple(e.texto, int(std::ceil(e.w)), int(std::ceil(e.h)));
        if (auto it = sprites.find(chave); it != sprites.end()) {
            it->second.quadro = quadro;
            return it->second.t;
        }
        std::ifstream in(std::string(LNL_BENCH_ASSETS) + "/" + e.texto, std::ios::binary);
        std::ostringstream svg;
        svg << in.rdbuf();
        const std::string s = svg.str();
        SDL_RWops* rw = SDL_RWFromConstMem(s.data(), int(s.size()));
        SDL_Surface* img = IMG_LoadSizedSVG_RW(rw, std::get<1>(chave), std::get<2>(chave));
        SDL_RWclose(rw);
        SDL_Texture* t = img ? SDL_CreateTextureFromSurface(r, img) : nullptr;
        if (img) SDL_FreeSurface(img);
        if (t) SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
        sprites[chave] = {t, quadro};
        return t;
    }
    SDL_Texture* Texto(const bench::Elemento& e) {
        const int px = std::max(1, int(std::lround(e.h)));
        const auto chave = std::make_tuple(e.texto, px);
        if (auto it = textos.find(chave); it != textos.end()) {
            it->second.quadro = quadro;
            return it->second.t;
        }
        TTF_Font*& f = fontes[px];
        if (!f) f = TTF_OpenFont(kFonte, px);
        SDL_Surface* s =
            f ? TTF_RenderUTF8_Blended(f, e.texto.c_str(), SDL_Color{255, 255, 255, 255}) : nullptr;
        SDL_Texture* t = s ? SDL_CreateTextureFromSurface(r, s) : nullptr;
        if (s) SDL_FreeSurface(s);
        textos[chave] = {t, quadro};
        return t;
    }
    /// Every texture the frames need, before any clock runs.
    void Prepara(const std::vector<bench::QuadroGravado>& quadros) {
        for (const auto& q : quadros)
            for (const auto& e : q.elementos) {
                if (e.tipo == 'S') Sprite(e);
                if (e.tipo == 'T') Texto(e);
            }
    }

    // The fastest bare SDL can do: textures made at the drawn size are copied 1:1 at whole
    // pixels, upright ones without the rotating blit.
    void Copia(SDL_Texture* t, const bench::Elemento& e) {
        if (!t) return;
        const SDL_Color c = Sdl(e.cor);
        SDL_SetTextureColorMod(t, c.r, c.g, c.b);
        SDL_SetTextureAlphaMod(t, c.a);
        int w = 0, h = 0;
        SDL_QueryTexture(t, nullptr, nullptr, &w, &h);
        const SDL_Rect dst{int(std::lround(e.cx - w / 2.f)), int(std::lround(e.cy - h / 2.f)), w,
                           h};
        if (std::abs(e.angulo) < 0.01f)
            SDL_RenderCopy(r, t, nullptr, &dst);
        else
            SDL_RenderCopyEx(r, t, nullptr, &dst, e.angulo, nullptr, SDL_FLIP_NONE);
    }
    /// A texture drawn at `diametro` pixels (the particles' disc, made once per size).
    SDL_Texture* Disco(float diametro) {
        const int d = std::max(1, int(std::lround(diametro)));
        auto& u = discos[d];
        if (u) return u;
        SDL_Surface* img = SDL_CreateRGBSurfaceWithFormat(0, d, d, 32, SDL_PIXELFORMAT_ARGB8888);
        for (int y = 0; y < d; ++y)
            for (int x = 0; x < d; ++x) {
                const float dx = x + 0.5f - d / 2.f, dy = y + 0.5f - d / 2.f;
                const float a = std::clamp(d / 2.f - std::sqrt(dx * dx + dy * dy), 0.f, 1.f);
                static_cast<Uint32*>(img->pixels)[y * d + x] = (Uint32(a * 255) << 24) | 0xFFFFFF;
            }
        u = SDL_CreateTextureFromSurface(r, img);
        SDL_FreeSurface(img);
        return u;
    }
    void Pizza(const bench::Elemento& e) {
        std::vector<SDL_Vertex> v{{{e.cx, e.cy}, Sdl(e.cor), {}}};
        std::vector<int> idx;
        constexpr int kFatias = 32;
        for (int i = 0; i <= kFatias; ++i) {
            const float a = 2 * 3.14159265f * float(i) / kFatias;
            v.push_back({{e.cx + e.w * std::sin(a), e.cy - e.w * std::cos(a)}, Sdl(e.cor), {}});
            if (i > 0) idx.insert(idx.end(), {0, i, i + 1});
        }
        SDL_RenderGeometry(r, nullptr, v.data(), int(v.size()), idx.data(), int(idx.size()));
    }
    void Fita(const bench::Elemento& e) {
        std::vector<SDL_Vertex> v;
        std::vector<int> idx;
        const size_t n = e.pontos.size() / 2;
        for (size_t i = 0; i < n; ++i) {
            const size_t a = i > 0 ? i - 1 : i, b = i + 1 < n ? i + 1 : i;
            float dx = e.pontos[2 * b] - e.pontos[2 * a],
                  dy = e.pontos[2 * b + 1] - e.pontos[2 * a + 1];
            const float len = std::sqrt(dx * dx + dy * dy);
            if (len > 0) dx /= len, dy /= len;
            const float x = e.pontos[2 * i], y = e.pontos[2 * i + 1], m = e.w / 2;
            v.push_back({{x - dy * m, y + dx * m}, Sdl(e.cor), {}});
            v.push_back({{x + dy * m, y - dx * m}, Sdl(e.cor), {}});
            if (i > 0) {
                const int k = int(2 * (i - 1));
                idx.insert(idx.end(), {k, k + 1, k + 2, k + 1, k + 3, k + 2});
            }
        }
        SDL_RenderGeometry(r, nullptr, v.data(), int(v.size()), idx.data(), int(idx.size()));
    }

    /// Drops the textures no frame drew in the last `quadros` frames.
    void Libera(int quadros) {
        auto velhas = [&](auto& mapa) {
            for (auto it = mapa.begin(); it != mapa.end();)
                if (it->second.quadro < quadro - quadros) {
                    SDL_DestroyTexture(it->second.t);
                    it = mapa.erase(it);
                } else {
                    ++it;
                }
        };
        velhas(sprites);
        velhas(textos);
    }

    void Desenha(const bench::QuadroGravado& q) {
        ++quadro;
        SDL_SetRenderDrawColor(r, Uint8(q.fundo.r), Uint8(q.fundo.g), Uint8(q.fundo.b), 255);
        SDL_RenderClear(r);
        for (const auto& e : q.elementos) {
            switch (e.tipo) {
                case 'S':
                    Copia(Sprite(e), e);
                    break;
                case 'R': {
                    const SDL_Color c = Sdl(e.cor);
                    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
                    SDL_SetRenderDrawColor(r, c.r, c.g, c.b, c.a);
                    const SDL_FRect f{e.cx - e.w / 2, e.cy - e.h / 2, e.w, e.h};
                    SDL_RenderFillRectF(r, &f);
                    break;
                }
                case 'F':
                    Pizza(e);
                    break;
                case 'D':
                    Copia(Disco(e.w), e);
                    break;
                case 'L':
                    Fita(e);
                    break;
                case 'T':
                    Copia(Texto(e), e);
                    break;
            }
        }
        SDL_RenderFlush(r);
    }

    void Passo(const bench::QuadroGravado& q) {
        while (corpos.size() < q.corpos.size()) {
            b2BodyDef def;
            def.type = b2_dynamicBody;
            b2Body* b = mundo.CreateBody(&def);
            corpos.push_back(b);
        }
        for (size_t i = 0; i < corpos.size(); ++i) {
            b2Body* b = corpos[i];
            if (i >= q.corpos.size()) {
                b->SetEnabled(false);
                continue;
            }
            const auto& c = q.corpos[i];
            b->SetEnabled(true);
            if (b->GetFixtureList() == nullptr) {
                b2PolygonShape caixa;
                caixa.SetAsBox(c.w / 2, c.h / 2);
                b2FixtureDef f;
                f.shape = &caixa;
                f.isSensor = true;
                f.density = 1;
                b->CreateFixture(&f);
            }
            b->SetType(c.cinematico ? b2_kinematicBody : b2_dynamicBody);
            b->SetTransform({c.x, c.y}, b->GetAngle());
            b->SetLinearVelocity({c.vx, c.vy});
        }
        mundo.Step(kPasso, 8, 3);
    }
};

}  // namespace bench
