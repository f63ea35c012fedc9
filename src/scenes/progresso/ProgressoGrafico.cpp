// The charts of "Progresso": one tile per place, its picture and name, and a bar for each of its
// last matches, oldest at the left, the newest in orange with its score on top, every bar of a
// tile to the scale of that tile's best, so that a child sees at a glance whether the bars grow.
#include <algorithm>
#include <string>

#include "licoes/HistoricoDePartidas.h"
#include "licoes/MontaLicoes.h"
#include "platform/core/SceneObject.h"
#include "platform/render/UiImage.h"
#include "platform/render/UiText.h"
#include "scenes/progresso/ProgressoPartes.h"

using platform::Color;
using platform::JsonValue;
using platform::SceneObject;
using platform::TextAlign;
using platform::Vec2;

namespace {

const Vec2 kMeio{0.5f, 0.5f};
const char* const kDesenhos[HistoricoDePartidas::LUGARES] = {
    "svg/lugar_bosque.svg", "svg/lugar_parque.svg", "svg/lugar_estacionamento.svg",
    "svg/lugar_fonte.svg",  "svg/lugar_lago.svg",   "svg/lugar_cantina.svg"};
const Color kBarra = Color::Rgb(66, 165, 245);
const Color kUltima = Color::Rgb(255, 143, 0);
const Color kTinta = Color::Rgb(38, 50, 56);

void Barras(SceneObject& area, Vec2 tamanho, const std::vector<int>& pontos, float fonte) {
    const int n = HistoricoDePartidas::KPARTIDAS;
    const float passo = tamanho.x / static_cast<float>(n);
    const float largura = passo * 0.72f;
    const float alto = tamanho.y - fonte - 4;  // room for the newest score over its bar
    const int maior = std::max(1, *std::max_element(pontos.begin(), pontos.end()));
    // Place the bars from the right, so the newest always stands in the same corner.
    const int primeiro = n - static_cast<int>(pontos.size());
    for (size_t i = 0; i < pontos.size(); ++i) {
        const bool ultima = i + 1 == pontos.size();
        const float h = std::max(4.f, alto * static_cast<float>(pontos[i]) / maior);
        const float x = -tamanho.x / 2 + passo * (primeiro + static_cast<float>(i) + 0.5f);
        auto& barra = licoes::Peca(area, "Barra", kMeio, {x, -tamanho.y / 2 + h / 2}, {largura, h});
        licoes::Caixa(barra, ultima ? kUltima : kBarra, std::min(largura / 2, 5.f));
        if (ultima)
            licoes::Rotulo(area, "Ultima", kMeio,
                           {std::min(x, tamanho.x / 2 - 40), -tamanho.y / 2 + h + fonte / 2 + 2},
                           {120, fonte + 6}, std::to_string(pontos[i]), fonte, kUltima);
    }
}

void Ladrilho(SceneObject& pai, int lugar, Vec2 centro, Vec2 tamanho, const JsonValue& v) {
    auto& l = licoes::Peca(pai, "Lugar", kMeio, centro, tamanho);
    licoes::Caixa(l, Color::Rgb(255, 253, 245), 24);
    const float fonte = v["tamanhoTexto"].AsFloat();
    const float lado = tamanho.y - fonte - 22;
    licoes::Figura(l, "desenho", kDesenhos[lugar], {0, 0.5f}, {14 + lado / 2, fonte / 2 + 4},
                   lado);
    licoes::Rotulo(l, "nome", {0, 0}, {14 + lado / 2, fonte / 2 + 8}, {lado + 40, fonte + 4},
                   v["lugares"][static_cast<size_t>(lugar)].AsString(), fonte * 0.9f, kTinta);
    const Vec2 area{tamanho.x - lado - 52, v["alturaGrafico"].AsFloat()};
    const Vec2 centroArea{tamanho.x / 2 - 18 - area.x / 2, 0};
    const std::vector<int> pontos = HistoricoDePartidas::Ultimas(lugar);
    if (pontos.empty()) {
        licoes::Rotulo(l, "vazio", kMeio, centroArea, area, v["semPartidas"].AsString(), fonte,
                       Color::Rgb(144, 164, 174));
        return;
    }
    auto& grafico = licoes::Peca(l, "Grafico", kMeio, centroArea, area);
    // The ground line under the bars.
    licoes::Caixa(licoes::Peca(grafico, "Chao", {0.5f, 0}, {0, -1}, {area.x, 3}),
                  Color::Rgb(176, 190, 197), 1.5f);
    Barras(grafico, area, pontos, fonte * 0.9f);
}

}  // namespace

void MontaGraficos(SceneObject& pai, Vec2 centro, Vec2 tamanho, const JsonValue& v) {
    auto& painel = licoes::Peca(pai, "Graficos", kMeio, centro, tamanho);
    licoes::Caixa(painel, Color{1, 1, 1, 0.55f}, 30);
    const float titulo = v["tamanhoSecao"].AsFloat();
    licoes::Rotulo(painel, "titulo", {0, 1}, {24 + 400, -titulo / 2 - 10}, {800, titulo + 6},
                   v["tituloGrafico"].AsString(), titulo, Color::Rgb(21, 101, 192),
                   TextAlign::MiddleLeft);
    const float espaco = 14;
    const Vec2 ladrilho{(tamanho.x - 4 * espaco) / 3, (tamanho.y - titulo - 20 - 3 * espaco) / 2};
    for (int lugar = 0; lugar < HistoricoDePartidas::LUGARES; ++lugar) {
        const int coluna = lugar % 3, linha = lugar / 3;
        const Vec2 c{-tamanho.x / 2 + espaco + ladrilho.x / 2 + coluna * (ladrilho.x + espaco),
                     tamanho.y / 2 - titulo - 20 - ladrilho.y / 2 - linha * (ladrilho.y + espaco)};
        Ladrilho(painel, lugar, c, ladrilho, v);
    }
}
