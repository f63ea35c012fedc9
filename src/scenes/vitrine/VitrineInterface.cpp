#include <string>

#include "platform/core/Scene.h"
#include "platform/render/Canvas.h"
#include "platform/render/UiImage.h"
#include "platform/render/UiRect.h"
#include "platform/render/UiText.h"
#include "scenes/vitrine/VitrinePartes.h"

using namespace platform;

namespace vitrine {

namespace {

SceneObject& Elemento(Scene& cena, const char* nome, SceneObject& pai, Vec2 ancora, Vec2 pivo,
                      Vec2 posicao, Vec2 tamanho) {
    auto& o = cena.Create(nome, &pai);
    o.Add<UiRect>().Set(ancora, ancora, pivo, tamanho);
    o.localPosition = {posicao.x, posicao.y};
    return o;
}

UiText& Texto(SceneObject& o, std::string texto, float tamanho, Color cor, TextAlign alinhamento) {
    auto& t = o.Add<UiText>();
    t.text = std::move(texto);
    t.fontSize = tamanho;
    t.color = cor;
    t.alignment = alinhamento;
    return t;
}

// The panel in the top-left corner: title, marked-up text and a bar filled half way.
void MontaPainel(Scene& cena, SceneObject& canvas) {
    auto& painel = Elemento(cena, "painel", canvas, {0, 1}, {0, 1}, {24, -24}, {500, 250});
    auto& fundo = painel.Add<UiImage>();
    fundo.color = Color::Rgb(255, 255, 255, 248);
    fundo.cornerRadius = 28;

    auto& titulo = Elemento(cena, "titulo", painel, {0.5f, 1}, {0.5f, 1}, {0, -14}, {460, 50});
    Texto(titulo, "Vitrine do motor", 40, Color::Rgb(38, 50, 56), TextAlign::MiddleCenter).bold =
        true;

    auto& corpo = Elemento(cena, "texto", painel, {0.5f, 1}, {0.5f, 1}, {0, -66}, {460, 110});
    Texto(corpo,
          "Separe o <color=#1E88E5>papel</color>, o <color=#E53935>plástico</color>, o "
          "<color=#F9A825>metal</color> e o <color=#43A047>vidro</color>: cada um no seu lugar!",
          27, Color::Rgb(55, 71, 79), TextAlign::UpperLeft);

    auto& barra = Elemento(cena, "barra", painel, {0.5f, 0}, {0.5f, 0}, {-30, 26}, {380, 44});
    barra.GetOrThrow<UiRect>().pivot = {0.5f, 0};
    auto& moldura = barra.Add<UiImage>();
    moldura.sprite = Sprite("svg/ui_barra_moldura.svg");
    auto& cheio = Elemento(cena, "Fundo", barra, {0, 0}, {0.5f, 0.5f}, {0, 0}, {-16, -16});
    cheio.GetOrThrow<UiRect>().anchorMax = {1, 1};
    auto& preenchimento = cheio.Add<UiImage>();
    preenchimento.sprite = Sprite("svg/ui_barra_preenchimento.svg");
    preenchimento.color = Color::Rgb(102, 187, 106);
    preenchimento.type = ImageType::Filled;
    preenchimento.fillMethod = FillMethod::Horizontal;
    preenchimento.fillAmount = 0.5f;

    auto& rotulo = Elemento(cena, "porcento", painel, {1, 0}, {1, 0}, {-16, 26}, {70, 44});
    Texto(rotulo, "50 %", 28, Color::Rgb(56, 142, 60), TextAlign::MiddleRight).bold = true;
}

// Coins in the top-right corner, whatever the screen's width.
void MontaMoedas(Scene& cena, SceneObject& canvas) {
    auto& moedas = Elemento(cena, "moedas", canvas, {1, 1}, {1, 1}, {-24, -24}, {230, 72});
    auto& fundo = moedas.Add<UiImage>();
    fundo.color = Color::Rgb(38, 50, 56, 200);
    fundo.cornerRadius = 36;
    auto& icone = Elemento(cena, "icone", moedas, {0, 0.5f}, {0, 0.5f}, {10, 0}, {56, 56});
    icone.Add<UiImage>().sprite = Sprite("svg/ui_moeda.svg");
    auto& valor = Elemento(cena, "valor", moedas, {1, 0.5f}, {1, 0.5f}, {-20, 0}, {150, 60});
    auto& t = Texto(valor, "1.250", 40, Color::Rgb(255, 213, 79), TextAlign::MiddleRight);
    t.bold = true;
    t.outline = {true, Color::Rgb(93, 64, 55), 2.5f};
}

// A round-ended button in the bottom-right corner, with a radial clock beside it.
void MontaBotao(Scene& cena, SceneObject& canvas) {
    auto& botao = Elemento(cena, "botao", canvas, {1, 0}, {1, 0}, {-24, 24}, {260, 90});
    auto& pilula = botao.Add<UiImage>();
    pilula.sprite = Sprite("svg/ui_botao_pilula.svg");
    pilula.color = Color::Rgb(76, 175, 80);
    auto& rotulo = Elemento(cena, "rotulo", botao, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 4}, {240, 70});
    auto& t = Texto(rotulo, "Jogar", 46, Color::White(), TextAlign::MiddleCenter);
    t.bold = true;
    t.shadow = {true, Color::Rgb(0, 0, 0, 110), {0, -3}};

    auto& ampulheta = Elemento(cena, "tempo", canvas, {1, 0}, {1, 0}, {-300, 24}, {90, 90});
    auto& aro = ampulheta.Add<UiImage>();
    aro.color = Color::Rgb(255, 255, 255, 200);
    aro.cornerRadius = 45;
    auto& dentro = Elemento(cena, "pizza", ampulheta, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {70, 70});
    auto& pizza = dentro.Add<UiImage>();
    pizza.color = Color::White();
    pizza.cornerRadius = 35;
    pizza.type = ImageType::Filled;
    pizza.fillMethod = FillMethod::Radial360;
    pizza.fillOrigin = 2;
    pizza.fillAmount = 0.6f;
    pizza.sprite = Sprite("svg/ui_relogio.svg");
}

}  // namespace

void MontaInterface(Scene& cena) {
    auto& canvas = cena.Create("MainCanvas");
    canvas.Add<Canvas>();
    MontaPainel(cena, canvas);
    MontaMoedas(cena, canvas);
    MontaBotao(cena, canvas);
}

}  // namespace vitrine
