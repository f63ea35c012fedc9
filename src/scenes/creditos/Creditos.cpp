#include "scenes/creditos/Creditos.h"

#include <string>

#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/render/UiImage.h"
#include "platform/render/UiRect.h"
#include "platform/render/UiText.h"
#include "scenes/ValoresCena.h"
#include "scenes/comum/TelaDeCartao.h"
#include "scenes/comum/Telas.h"

using platform::Color;
using platform::JsonValue;
using platform::SceneObject;
using platform::UiImage;
using platform::UiText;
using platform::Vec2;

namespace {

constexpr Vec2 CARTAO{1120, 620};
constexpr Vec2 SECAO{520, 150};
constexpr float ICONE = 64;

SceneObject& Cria(const std::string& nome, SceneObject& pai, Vec2 onde, Vec2 tamanho) {
    return PecaDoCartao(nome, pai, onde, tamanho);
}

UiText& Texto(SceneObject& pai, const std::string& nome, const std::string& texto, Vec2 onde,
              Vec2 tamanho, float letra, Color cor, bool negrito) {
    return TextoDoCartao(pai, nome, texto, onde, tamanho, letra, cor, negrito,
                         platform::TextAlign::UpperLeft);
}

void Icone(SceneObject& pai, const std::string& sprite, Vec2 onde, Color disco) {
    auto& fundo = Cria("Disco", pai, onde, {ICONE, ICONE});
    fundo.Add<UiImage>([&](UiImage& i) {
        i.sprite = platform::Sprite("svg/ui_botao_redondo.svg");
        i.color = disco;
        i.preserveAspect = true;
        i.raycastTarget = false;
    });
    Cria("icone", fundo, {0, 1}, {ICONE * 0.56f, ICONE * 0.56f}).Add<UiImage>([&](UiImage& i) {
        i.sprite = platform::Sprite(sprite);
        i.preserveAspect = true;
        i.raycastTarget = false;
    });
}

/// One source: its icon, its name in bold and who made it, under which licence.
void Secao(SceneObject& cartao, int indice, const JsonValue& secao) {
    const Vec2 onde{(indice % 2 == 0 ? -1.f : 1.f) * (SECAO.x / 2 + 12),
                    158 - float(indice / 2) * (SECAO.y + 14)};
    auto& caixa = Cria("Secao" + std::to_string(indice), cartao, onde, SECAO);
    Icone(caixa, secao["icone"].AsString(), {-SECAO.x / 2 + ICONE / 2 + 8, SECAO.y / 2 - 40},
          Color::Rgb(46, 134, 222));
    const float x = ICONE + 24, largura = SECAO.x - x;
    Texto(caixa, "Titulo", secao["titulo"].AsString(), {-SECAO.x / 2 + x + largura / 2, 44},
          {largura, 50}, 34, CorDoTexto(), true);
    Texto(caixa, "Texto", secao["texto"].AsString(), {-SECAO.x / 2 + x + largura / 2, -26},
          {largura, 96}, 27, Color::Rgb(70, 82, 115), false);
}

/// The promise to parents, in a soft green band across the bottom of the card.
void Privacidade(SceneObject& cartao, const JsonValue& p) {
    const Vec2 tamanho{CARTAO.x - 56, 150};
    auto& faixa = Cria("Privacidade", cartao, {0, -CARTAO.y / 2 + tamanho.y / 2 + 28}, tamanho);
    faixa.Add<UiImage>([](UiImage& i) {
        i.color = Color::Rgb(226, 245, 222);
        i.cornerRadius = 30;
        i.raycastTarget = false;
    });
    Icone(faixa, "svg/ui_icone_cadeado.svg", {-tamanho.x / 2 + 60, 0}, Color::Rgb(67, 160, 71));
    const float x = 116, largura = tamanho.x - x - 24;
    Texto(faixa, "Titulo", p["titulo"].AsString(), {-tamanho.x / 2 + x + largura / 2, 42},
          {largura, 46}, 32, Color::Rgb(38, 110, 50), true);
    Texto(faixa, "Texto", p["texto"].AsString(), {-tamanho.x / 2 + x + largura / 2, -22},
          {largura, 84}, 27, Color::Rgb(40, 70, 50), false);
}

void Monta(platform::Scene& cena) {
    const JsonValue valores = LeValoresCena("creditos.json");
    auto& cartao =
        BuildTelaDeCartao(cena, "Créditos", "svg/ui_icone_creditos.svg", CARTAO, telas::ABERTURA);
    int indice = 0;
    for (const JsonValue& secao : valores["secoes"].Items()) Secao(cartao, indice++, secao);
    Privacidade(cartao, valores["privacidade"]);
}

}  // namespace

void RegisterCreditos(platform::Engine& engine) {
    engine.RegisterScene(kCenaCreditos, Monta);
}
