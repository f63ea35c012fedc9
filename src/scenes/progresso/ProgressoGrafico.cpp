// The charts of "Progresso": one tile per place, its picture and name, and a bar for each of its
// last matches, oldest at the left, the newest in orange with its score in orange beside the
// name, every bar of a tile to the scale of that tile's best, so that a child sees at a glance
// whether the bars grow.
#include <algorithm>
#include <string>

#include "licoes/HistoricoDePartidas.h"
#include "platform/core/SceneObject.h"
#include "platform/render/UiImage.h"
#include "platform/render/UiText.h"
#include "scenes/comum/MontaLicoes.h"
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
const Color kLivre = Color::Rgb(224, 230, 233);

// The bars stand from the left, oldest first; the slots still free show as faint stubs, so a
// child sees the row fill up match after match.
void Barras(SceneObject& area, Vec2 tamanho, const std::vector<int>& pontos) {
    const int n = HistoricoDePartidas::KPARTIDAS;
    const float passo = tamanho.x / static_cast<float>(n);
    const float largura = passo * 0.72f;
    const int maior = std::max(1, *std::max_element(pontos.begin(), pontos.end()));
    for (int i = 0; i < n; ++i) {
        const bool vazia = static_cast<size_t>(i) >= pontos.size();
        const bool ultima = static_cast<size_t>(i) + 1 == pontos.size();
        const float h =
            vazia ? 6.f : std::max(6.f, tamanho.y * static_cast<float>(pontos[i]) / maior);
        const float x = -tamanho.x / 2 + passo * (static_cast<float>(i) + 0.5f);
        auto& barra = licoes::Peca(area, "Barra", kMeio, {x, -tamanho.y / 2 + h / 2}, {largura, h});
        licoes::Caixa(barra, vazia ? kLivre : (ultima ? kUltima : kBarra),
                      std::min(largura / 2, 5.f));
    }
}

void Ladrilho(SceneObject& pai, int lugar, Vec2 centro, Vec2 tamanho, const JsonValue& v) {
    auto& l = licoes::Peca(pai, "Lugar", kMeio, centro, tamanho);
    licoes::Caixa(l, Color::Rgb(255, 253, 245), 24);
    const float fonte = v["tamanhoTexto"].AsFloat();
    const float margem = 14;
    const float linha = fonte + 10;  // the name's row along the top
    const std::vector<int> pontos = HistoricoDePartidas::Ultimas(lugar);
    licoes::Rotulo(l, "nome", {0, 1}, {margem + (tamanho.x - 2 * margem) / 2, -linha / 2 - 6},
                   {tamanho.x - 2 * margem, linha},
                   v["lugares"][static_cast<size_t>(lugar)].AsString(), fonte, kTinta,
                   TextAlign::MiddleLeft);
    if (!pontos.empty())
        licoes::Rotulo(l, "ultima", {1, 1}, {-margem - 60, -linha / 2 - 6}, {120, linha},
                       std::to_string(pontos.back()), fonte, kUltima, TextAlign::MiddleRight);
    const float lado = tamanho.y - linha - 18;
    licoes::Figura(l, "desenho", kDesenhos[lugar], {0, 0}, {margem + lado / 2, 8 + lado / 2}, lado);
    const Vec2 area{tamanho.x - lado - 3 * margem, std::min(v["alturaGrafico"].AsFloat(), lado)};
    const Vec2 centroArea{tamanho.x / 2 - margem - area.x / 2, -tamanho.y / 2 + 10 + area.y / 2};
    if (pontos.empty()) {
        licoes::Rotulo(l, "vazio", kMeio, centroArea, area, v["semPartidas"].AsString(),
                       fonte * 0.9f, Color::Rgb(144, 164, 174));
        return;
    }
    auto& grafico = licoes::Peca(l, "Grafico", kMeio, centroArea, area);
    Barras(grafico, area, pontos);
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
