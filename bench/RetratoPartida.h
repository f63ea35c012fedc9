#pragma once
/// What frames of the heaviest match drew and which bodies moved, as plain data, so that the
/// floors replay exactly that work with bare SDL and Box2D. Written by gravador_partida (which
/// runs the game) at build time, read by the floors. The first line gives the frame size
/// ("P width height"), then one text line per element:
///   Q r g b                                   a frame, with its background colour
///   S file cx cy w h angleCw r g b a          a sprite (pixels, top-left origin)
///   R cx cy w h angleCw r g b a               a flat rectangle (shapes, flat UI images)
///   F cx cy radius r g b a                    a disc cut as a pie (item clocks)
///   D cx cy diameter r g b a                  a soft disc (one particle)
///   L n width r g b a x1 y1 ... xn yn         a ribbon through n points (the finger trail)
///   T px cx cy r g b a text...                a text line centred on (cx, cy)
///   B x y vx vy w h kinematic                 a body (world units) with its box
///   A samples rate                            a sound the match holds (after the frames)
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace bench {

struct Cor {
    int r = 255, g = 255, b = 255, a = 255;
};

struct Elemento {
    char tipo = 'S';
    std::string texto;  // file for S, text for T
    float cx = 0, cy = 0, w = 0, h = 0, angulo = 0;
    Cor cor;
    std::vector<float> pontos;  // L: x, y pairs
};

struct CorpoGravado {
    float x = 0, y = 0, vx = 0, vy = 0, w = 1, h = 1;
    bool cinematico = false;
};

struct QuadroGravado {
    Cor fundo;
    std::vector<Elemento> elementos;
    std::vector<CorpoGravado> corpos;
};

struct Retrato {
    int largura = 1280, altura = 800;
    std::vector<QuadroGravado> quadros;
    struct Som {
        long amostras = 0;
        int taxa = 44100;
    };
    std::vector<Som> sons;
    bool empty() const { return quadros.empty(); }
    size_t size() const { return quadros.size(); }
    const QuadroGravado& operator[](size_t i) const { return quadros[i]; }
};

/// Reads `arquivo` one frame at a time, handing each to `porQuadro` (a QuadroGravado&&); the
/// size and sounds land in `retrato`, whose frames stay empty. False when it cannot be read.
template <class F>
bool PercorreRetrato(const std::string& arquivo, Retrato& retrato, F porQuadro) {
    std::ifstream in(arquivo);
    if (!in) {
        std::fprintf(stderr, "no recording at %s: build the target partida_gravada\n",
                     arquivo.c_str());
        return false;
    }
    QuadroGravado q;
    bool algum = false;
    for (std::string linha; std::getline(in, linha);) {
        std::istringstream s(linha);
        char t = 0;
        s >> t;
        if (t == 'P') {
            s >> retrato.largura >> retrato.altura;
            continue;
        }
        if (t == 'A') {
            Retrato::Som som;
            s >> som.amostras >> som.taxa;
            retrato.sons.push_back(som);
            continue;
        }
        if (t == 'Q') {
            if (algum) porQuadro(std::move(q));
            q = {};
            algum = true;
            s >> q.fundo.r >> q.fundo.g >> q.fundo.b;
            continue;
        }
        if (!algum) continue;
        if (t == 'B') {
            CorpoGravado c;
            int k = 0;
            s >> c.x >> c.y >> c.vx >> c.vy >> c.w >> c.h >> k;
            c.cinematico = k != 0;
            q.corpos.push_back(c);
            continue;
        }
        Elemento e;
        e.tipo = t;
        auto cor = [&] { s >> e.cor.r >> e.cor.g >> e.cor.b >> e.cor.a; };
        if (t == 'S') {
            s >> e.texto >> e.cx >> e.cy >> e.w >> e.h >> e.angulo;
            cor();
        } else if (t == 'R') {
            s >> e.cx >> e.cy >> e.w >> e.h >> e.angulo;
            cor();
        } else if (t == 'F' || t == 'D') {
            s >> e.cx >> e.cy >> e.w;
            e.h = e.w;
            cor();
        } else if (t == 'L') {
            int n = 0;
            s >> n >> e.w;
            cor();
            e.pontos.resize(size_t(2 * n));
            for (float& p : e.pontos) s >> p;
        } else if (t == 'T') {
            s >> e.h >> e.cx >> e.cy;
            cor();
            s.get();
            std::getline(s, e.texto);
        } else {
            continue;
        }
        q.elementos.push_back(std::move(e));
    }
    if (algum) porQuadro(std::move(q));
    return true;
}

/// The whole recording in memory.
inline Retrato LeRetrato(const std::string& arquivo) {
    Retrato retrato;
    PercorreRetrato(arquivo, retrato,
                    [&](QuadroGravado&& q) { retrato.quadros.push_back(std::move(q)); });
    return retrato;
}

}  // namespace bench
