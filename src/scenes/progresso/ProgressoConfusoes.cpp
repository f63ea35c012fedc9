// The items of "Progresso" that most often went into the wrong basket: a card each with its
// drawing, its name, its basket badge, its fact and how often it went wrong; above them, the
// wrong baskets and the items that ran out of time, so a teacher tells "did not know" from
// "was too slow".
#include <string>

#include "licoes/ContagemDasLicoes.h"
#include "licoes/FatosDoLixo.h"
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
const Color kTinta = Color::Rgb(38, 50, 56);
const Color kVermelho = Color::Rgb(198, 40, 40);

std::string Vezes(int n) {
    return std::to_string(n) + (n == 1 ? " vez" : " vezes");
}

void Cartao(SceneObject& pai, const ContagemDasLicoes::Confusao& c, Vec2 centro, Vec2 tamanho,
            float fonte) {
    auto& cartao = licoes::Peca(pai, "Confuso", kMeio, centro, tamanho);
    licoes::Caixa(licoes::Peca(cartao, "Sombra", kMeio, {0, -6}, tamanho), Color{0, 0, 0, 0.16f},
                  26);
    licoes::Caixa(licoes::Peca(cartao, "Fundo", kMeio, {0, 0}, tamanho), Color::Rgb(255, 253, 245),
                  26);
    const float item = 104;
    const Vec2 centroItem{18 + item / 2, -18 - item / 2};
    licoes::Caixa(licoes::Peca(cartao, "Disco", {0, 1}, centroItem, {item + 12, item + 12}),
                  Color::Rgb(236, 239, 241), (item + 12) / 2);
    licoes::Figura(cartao, "Item", c.fato->sprite, {0, 1}, centroItem, item);
    const float xDireita = 18 + item + 16;
    const float larguraDireita = tamanho.x - xDireita - 16;
    licoes::Rotulo(cartao, "Nome", {0, 1}, {xDireita + larguraDireita / 2, -40},
                   {larguraDireita, 56}, c.fato->nome, fonte * 1.1f, kTinta, TextAlign::MiddleLeft);
    licoes::Chip(cartao, {0, 1}, {xDireita + 95, -100}, {190, 48}).Mostra(c.fato->tipo);
    licoes::Rotulo(cartao, "Fato", {0.5f, 0}, {0, 44 + (tamanho.y - item - 90) / 2},
                   {tamanho.x - 36, tamanho.y - item - 90}, c.fato->fato, fonte, kTinta,
                   TextAlign::MiddleLeft)
        .bold = false;
    licoes::Rotulo(cartao, "Vezes", {0.5f, 0}, {0, 26}, {tamanho.x - 36, 36},
                   "No cesto errado: " + Vezes(c.erradas), fonte * 0.9f, kVermelho,
                   TextAlign::MiddleLeft);
}

}  // namespace

void MontaConfusoes(SceneObject& pai, Vec2 centro, Vec2 tamanho, const FatosDoLixo& fatos,
                    const JsonValue& v) {
    auto& painel = licoes::Peca(pai, "Confusoes", kMeio, centro, tamanho);
    licoes::Caixa(painel, Color{1, 1, 1, 0.55f}, 30);
    const float titulo = v["tamanhoSecao"].AsFloat();
    const float fonte = v["tamanhoTexto"].AsFloat();
    licoes::Rotulo(painel, "titulo", {0, 1}, {24 + 260, -titulo / 2 - 10}, {520, titulo + 6},
                   v["tituloConfusoes"].AsString(), titulo, Color::Rgb(198, 40, 40),
                   TextAlign::MiddleLeft);
    const ContagemDoItem total = ContagemDasLicoes::Total(fatos);
    licoes::Rotulo(
        painel, "resumo", {1, 1}, {-24 - 330, -titulo / 2 - 10}, {660, titulo},
        "Cesto errado: " + Vezes(total.erradas) + "   ·   Tempo acabou: " + Vezes(total.expiradas),
        fonte * 0.95f, Color::Rgb(84, 110, 122), TextAlign::MiddleRight);

    const auto confusos = ContagemDasLicoes::MaisConfundidos(fatos, 3);
    const float topo = titulo + 24;
    if (confusos.empty()) {
        licoes::Rotulo(painel, "vazio", kMeio, {0, -topo / 2}, {tamanho.x - 80, tamanho.y - topo},
                       v["semConfusoes"].AsString(), titulo, Color::Rgb(46, 125, 50));
        return;
    }
    const float espaco = 16;
    const Vec2 cartao{(tamanho.x - 4 * espaco) / 3, tamanho.y - topo - espaco};
    for (size_t i = 0; i < confusos.size(); ++i) {
        const Vec2 c{-tamanho.x / 2 + espaco + cartao.x / 2 + i * (cartao.x + espaco),
                     -topo / 2 - espaco / 2 + espaco / 2};
        Cartao(painel, confusos[i], c, cartao, fonte);
    }
}
