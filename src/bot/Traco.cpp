#include "bot/Traco.h"

#include <algorithm>
#include <array>
#include <cmath>

using platform::Vec2;

float DistanciaAoSegmento(Vec2 p, Vec2 a, Vec2 b) {
    const Vec2 ab = b - a;
    const float comprimento2 = ab.x * ab.x + ab.y * ab.y;
    if (comprimento2 <= 1e-12f) return Vec2::Distance(p, a);
    const Vec2 ap = p - a;
    const float t = platform::Clamp01((ap.x * ab.x + ap.y * ab.y) / comprimento2);
    return Vec2::Distance(p, a + ab * t);
}

namespace {

float Cruz(Vec2 u, Vec2 v) {
    return u.x * v.y - u.y * v.x;
}

bool Cruzam(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
    const float d1 = Cruz(b - a, c - a), d2 = Cruz(b - a, d - a);
    const float d3 = Cruz(d - c, a - c), d4 = Cruz(d - c, b - c);
    return ((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0));
}

}  // namespace

float DistanciaEntreSegmentos(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
    if (Cruzam(a, b, c, d)) return 0;
    return std::min(std::min(DistanciaAoSegmento(a, c, d), DistanciaAoSegmento(b, c, d)),
                    std::min(DistanciaAoSegmento(c, a, b), DistanciaAoSegmento(d, a, b)));
}

bool TrechoLivre(Vec2 a, Vec2 b, const std::vector<Perigo>& perigos) {
    for (const Perigo& p : perigos)
        if (DistanciaEntreSegmentos(a, b, p.de, p.ate) <= p.raio) return false;
    return true;
}

namespace {

Vec2 Gira(Vec2 v, float graus) {
    const float r = graus * platform::kDegToRad;
    const float c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

}  // namespace

std::optional<Vec2> ProximoPasso(Vec2 dedo, Vec2 alvo, float passo,
                                 const std::vector<Perigo>& perigos) {
    if (!TrechoLivre(dedo, dedo, perigos)) return std::nullopt;
    const Vec2 caminho = alvo - dedo;
    const float distancia = caminho.Length();
    if (distancia <= 1e-3f) return dedo;
    const Vec2 direcao = caminho / distancia;
    // Straight on when the aim is within reach and the way there is clear.
    if (distancia <= passo && TrechoLivre(dedo, alvo, perigos)) return alvo;
    // Look a little further than one step, so a turn is taken before the finger is cornered.
    const float adiante = passo * 2.5f;
    static constexpr std::array<float, 11> kDesvios{0,   20, -20, 40,  -40, 60,
                                                    -60, 90, -90, 150, -150};
    for (float graus : kDesvios) {
        const Vec2 d = Gira(direcao, graus);
        const Vec2 proximo = dedo + d * std::min(passo, distancia);
        if (TrechoLivre(dedo, proximo, perigos) &&
            TrechoLivre(proximo, dedo + d * adiante, perigos))
            return proximo;
    }
    // Cornered ahead: one safe step is still better than lifting the finger mid-combo.
    for (float graus : kDesvios) {
        const Vec2 proximo = dedo + Gira(direcao, graus) * std::min(passo, distancia);
        if (TrechoLivre(dedo, proximo, perigos)) return proximo;
    }
    return std::nullopt;
}
