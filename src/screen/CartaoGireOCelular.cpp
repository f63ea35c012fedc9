#include "screen/CartaoGireOCelular.h"

#include <algorithm>

#include "platform/render/Painter.h"

using platform::Color;
using platform::Quad;
using platform::Rect;
using platform::Vec2;

namespace {

const Color FUNDO = Color::Rgb(30, 58, 95);
const Color CARTAO = Color::Rgb(255, 248, 231);
const Color TINTA = Color::Rgb(30, 58, 95);
constexpr float MENOR_LETRA = 16;  // pixels

}  // namespace

Rect CartaoGireOCelular::Cartao(Vec2 quadro, Rect faixa) {
    const float barra = faixa.y;
    const float altura = std::min(barra * 0.72f, quadro.x * 0.3f);
    const float largura = std::min(quadro.x * 0.9f, altura * 3.2f);
    return {(quadro.x - largura) / 2, (barra - altura) / 2, largura, altura};
}

void CartaoGireOCelular::Desenha(platform::Painter& p, Vec2 quadro, Rect faixa) {
    const float abaixo = faixa.y + faixa.h;
    p.FillQuad({{quadro.x / 2, faixa.y / 2}, {quadro.x, faixa.y}}, FUNDO);
    p.FillQuad({{quadro.x / 2, (abaixo + quadro.y) / 2}, {quadro.x, quadro.y - abaixo}}, FUNDO);
    const Rect c = Cartao(quadro, faixa);
    if (c.h < MENOR_LETRA * 2) return;  // no room for a readable card: the bars alone
    p.FillRoundedQuad({{c.x + c.w / 2, c.y + c.h / 2}, {c.w, c.h}}, c.h * 0.2f, CARTAO);
    const float icone = c.h * 0.8f, margem = c.h * 0.12f;
    p.DrawSprite(platform::Sprite("svg/ui_celular_girar.svg"),
                 {{c.x + margem + icone / 2, c.y + c.h / 2}, {icone, icone}}, Color::White());
    const float esquerda = c.x + margem * 2 + icone, largura = c.x + c.w - margem - esquerda;
    platform::TextRequest texto;
    texto.text = TEXTO;
    texto.bold = true;
    texto.wrap = false;
    texto.color = TINTA;
    texto.align = platform::TextAlign::MiddleCenter;
    texto.pixelSize = c.h * 0.3f;
    const float medida = p.MeasureText(texto, largura).x;
    if (medida > largura) texto.pixelSize *= largura / medida;
    texto.pixelSize = std::max(texto.pixelSize, MENOR_LETRA);
    p.DrawText(texto, {{esquerda + largura / 2, c.y + c.h / 2}, {largura, c.h}});
}
