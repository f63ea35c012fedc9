#pragma once
/// The floors' bare drawing and physics, written the way a careful engineer would with SDL2,
/// SDL_image, SDL_ttf and Box2D alone, and no cleverness of ours:
///  - an off-screen surface with SDL's software renderer, of the recording's size;
///  - every SVG rasterised once per drawn size by SDL_image, cut to its ink (the smallest box
///    holding every pixel with some alpha: character layers are full-figure canvases, mostly
///    empty) and, when no pixel lets the frame show through, copied without blending: the two
///    standard fixes any SDL program with layered art makes;
///  - turned art turned by SDL_RenderCopyEx about the art's own centre, from the one texture of
///    that size (SDL turns it on every draw: there is no cheaper bare way for a changing angle);
///  - each text line rendered once by SDL_ttf in its own colour; particle discs made once per
///    size; clocks and the trail as SDL_RenderGeometry triangles;
///  - no clear when the first picture of a frame is opaque and covers the frame (nothing of
///    the clear would be seen);
///  - the recorded bodies stepped once in a Box2D world.
/// Shared by floor_partida and floor_memoria.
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

inline constexpr float kPasso = 0.02f;
inline const char* kFonte = "/usr/share/fonts/opentype/comic-neue/ComicNeue-Bold.otf";

inline SDL_Color Sdl(const bench::Cor& c) {
    return {Uint8(c.r), Uint8(c.g), Uint8(c.b), Uint8(c.a)};
}

struct Piso {
    SDL_Surface* superficie = nullptr;
    SDL_Renderer* r = nullptr;
    int largura = 1280, altura = 800;
    struct Usada {
        SDL_Texture* t = nullptr;
        int quadro = 0;    // the last frame that drew it
        int x = 0, y = 0;  // where its ink starts in the whole picture
        int w = 0, h = 0;  // the whole picture, before the cut
        bool opaca = false;
    };
    std::map<std::tuple<std::string, int, int>, Usada> sprites;
    std::map<std::tuple<std::string, int, int, int, int, int>, Usada> textos;
    int quadro = 0;
    std::map<int, TTF_Font*> fontes;
    std::map<int, SDL_Texture*> discos;
    b2World mundo{b2Vec2(0, -9.81f)};
    std::vector<b2Body*> corpos;

    explicit Piso(int w = 1280, int h = 800) : largura(w), altura(h) {
        TTF_Init();
        superficie = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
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

    // The picture cut to its ink, opaque pictures set to be copied without blending.
    Usada Corta(SDL_Surface* img) {
        SDL_Surface* argb = SDL_ConvertSurfaceFormat(img, SDL_PIXELFORMAT_ARGB8888, 0);
        Usada u{nullptr, quadro, 0, 0, img->w, img->h, true};
        if (!argb) return u;
        int x0 = argb->w, y0 = argb->h, x1 = -1, y1 = -1;
        for (int y = 0; y < argb->h; ++y) {
            const auto* linha = reinterpret_cast<const Uint32*>(
                static_cast<const Uint8*>(argb->pixels) + y * argb->pitch);
            for (int x = 0; x < argb->w; ++x) {
                const Uint32 a = linha[x] >> 24;
                if (a != 255) u.opaca = false;
                if (a == 0) continue;
                x0 = std::min(x0, x), x1 = std::max(x1, x);
                y0 = std::min(y0, y), y1 = y;
            }
        }
        if (x1 >= 0) {
            // One empty pixel kept around the ink, so that smooth turning fades out at the cut.
            x0 = std::max(0, x0 - 1), y0 = std::max(0, y0 - 1);
            x1 = std::min(argb->w - 1, x1 + 1), y1 = std::min(argb->h - 1, y1 + 1);
            const SDL_Rect tinta{x0, y0, x1 - x0 + 1, y1 - y0 + 1};
            SDL_Surface* parte =
                SDL_CreateRGBSurfaceWithFormat(0, tinta.w, tinta.h, 32, SDL_PIXELFORMAT_ARGB8888);
            SDL_SetSurfaceBlendMode(argb, SDL_BLENDMODE_NONE);
            SDL_BlitSurface(argb, &tinta, parte, nullptr);
            u.t = SDL_CreateTextureFromSurface(r, parte);
            SDL_FreeSurface(parte);
            u.x = x0, u.y = y0;
        }
        SDL_FreeSurface(argb);
        if (u.t) {
            SDL_SetTextureBlendMode(u.t, u.opaca ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(u.t, SDL_ScaleModeLinear);
        }
        return u;
    }
    const Usada& Sprite(const bench::Elemento& e) {
        const auto chave = std::make_tuple(e.texto, int(std::ceil(e.w)), int(std::ceil(e.h)));
        if (auto it = sprites.find(chave); it != sprites.end()) {
            it->second.quadro = quadro;
            return it->second;
        }
        std::ifstream in(std::string(LNL_BENCH_ASSETS) + "/" + e.texto, std::ios::binary);
        std::ostringstream svg;
        svg << in.rdbuf();
        const std::string s = svg.str();
        SDL_RWops* rw = SDL_RWFromConstMem(s.data(), int(s.size()));
        SDL_Surface* img = IMG_LoadSizedSVG_RW(rw, std::get<1>(chave), std::get<2>(chave));
        SDL_RWclose(rw);
        Usada u;
        if (img) {
            u = Corta(img);
            SDL_FreeSurface(img);
        }
        return sprites[chave] = u;
    }
    const Usada& Texto(const bench::Elemento& e) {
        const int px = std::max(1, int(std::lround(e.h)));
        const auto chave = std::make_tuple(e.texto, px, e.cor.r, e.cor.g, e.cor.b, 0);
        if (auto it = textos.find(chave); it != textos.end()) {
            it->second.quadro = quadro;
            return it->second;
        }
        TTF_Font*& f = fontes[px];
        if (!f) f = TTF_OpenFont(kFonte, px);
        const SDL_Color cor{Uint8(e.cor.r), Uint8(e.cor.g), Uint8(e.cor.b), 255};
        SDL_Surface* s = f ? TTF_RenderUTF8_Blended(f, e.texto.c_str(), cor) : nullptr;
        Usada u{s ? SDL_CreateTextureFromSurface(r, s) : nullptr,
                quadro,
                0,
                0,
                s ? s->w : 0,
                s ? s->h : 0,
                false};
        if (s) SDL_FreeSurface(s);
        return textos[chave] = u;
    }
    /// Every texture the frames need, before any clock runs.
    void Prepara(const std::vector<bench::QuadroGravado>& quadros) {
        for (const auto& q : quadros)
            for (const auto& e : q.elementos) {
                if (e.tipo == 'S') Sprite(e);
                if (e.tipo == 'T') Texto(e);
            }
    }

    // Textures made at the drawn size are copied 1:1 at whole pixels, upright ones without the
    // turning blit; a turned one turns about the whole picture's centre.
    void Copia(const Usada& u, const bench::Elemento& e, bool tingir = true) {
        if (!u.t) return;
        if (tingir) {
            const SDL_Color c = Sdl(e.cor);
            SDL_SetTextureColorMod(u.t, c.r, c.g, c.b);
            SDL_SetTextureAlphaMod(u.t, c.a);
        } else {
            SDL_SetTextureAlphaMod(u.t, Uint8(e.cor.a));
        }
        int w = 0, h = 0;
        SDL_QueryTexture(u.t, nullptr, nullptr, &w, &h);
        const int x = int(std::lround(e.cx - u.w / 2.f)), y = int(std::lround(e.cy - u.h / 2.f));
        const SDL_Rect dst{x + u.x, y + u.y, w, h};
        if (std::abs(e.angulo) < 0.01f) {
            SDL_RenderCopy(r, u.t, nullptr, &dst);
            return;
        }
        const SDL_Point centro{u.w / 2 - u.x, u.h / 2 - u.y};
        SDL_RenderCopyEx(r, u.t, nullptr, &dst, e.angulo, &centro, SDL_FLIP_NONE);
    }
    // Whether `e` is an opaque picture over the whole frame (its clear would never be seen).
    bool CobreOQuadro(const bench::Elemento& e) {
        if (e.tipo != 'S' || std::abs(e.angulo) >= 0.01f || e.cor.a < 255) return false;
        const Usada& u = Sprite(e);
        return u.opaca && e.cx - u.w / 2.f <= 0.5f && e.cy - u.h / 2.f <= 0.5f &&
               e.cx + u.w / 2.f >= largura - 0.5f && e.cy + u.h / 2.f >= altura - 0.5f;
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
    void Disco(const bench::Elemento& e) {
        SDL_Texture* t = Disco(e.w);
        Usada u{t, quadro, 0, 0, 0, 0, false};
        SDL_QueryTexture(t, nullptr, nullptr, &u.w, &u.h);
        Copia(u, e);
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
        if (q.elementos.empty() || !CobreOQuadro(q.elementos[0])) {
            SDL_SetRenderDrawColor(r, Uint8(q.fundo.r), Uint8(q.fundo.g), Uint8(q.fundo.b), 255);
            SDL_RenderClear(r);
        }
        for (const auto& e : q.elementos) {
            switch (e.tipo) {
                case 'S':
                    Copia(Sprite(e), e);
                    break;
                case 'R': {
                    const SDL_Color c = Sdl(e.cor);
                    // Opaque fills need no blending.
                    SDL_SetRenderDrawBlendMode(
                        r, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
                    SDL_SetRenderDrawColor(r, c.r, c.g, c.b, c.a);
                    const SDL_FRect f{e.cx - e.w / 2, e.cy - e.h / 2, e.w, e.h};
                    SDL_RenderFillRectF(r, &f);
                    break;
                }
                case 'F':
                    Pizza(e);
                    break;
                case 'D':
                    Disco(e);
                    break;
                case 'L':
                    Fita(e);
                    break;
                case 'T':
                    Copia(Texto(e), e, false);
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
