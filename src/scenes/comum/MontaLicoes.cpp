#include "scenes/comum/MontaLicoes.h"

#include "licoes/CartaoDaLicao.h"
#include "licoes/LicaoDosResultados.h"
#include "platform/core/Engine.h"
#include "platform/core/Json.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Canvas.h"
#include "platform/render/UiImage.h"
#include "platform/render/UiRect.h"
#include "platform/render/UiText.h"
#include "scenes/comum/Interface.h"

using platform::Color;
using platform::SceneObject;
using platform::TextAlign;
using platform::UiImage;
using platform::UiText;
using platform::Vec2;

namespace licoes {

namespace {

const Vec2 kMeio{0.5f, 0.5f};
const Color kPapel = Color::Rgb(255, 253, 245);
const Color kTinta = Color::Rgb(38, 50, 56);

template <class G>
G& Ancora(G& grafico, Vec2 ancora, Vec2 posicao) {
    grafico.Obj().template Get<platform::UiRect>()->Anchor(ancora);
    grafico.Obj().localPosition = {posicao.x, posicao.y, 0};
    return grafico;
}

}  // namespace

// Anchor first, like the layouts of the lessons read; the scene being built is the engine's.
SceneObject& Peca(SceneObject& pai, const char* nome, Vec2 ancora, Vec2 posicao, Vec2 tamanho) {
    return interface::Elemento(platform::Engine::Current().CurrentScene(), nome, pai, posicao,
                               tamanho, ancora);
}

UiImage& Caixa(SceneObject& o, Color cor, float raio) {
    return interface::Caixa(o, cor, raio);
}

UiImage& Figura(SceneObject& pai, const char* nome, const std::string& svg, Vec2 ancora,
                Vec2 posicao, float lado) {
    return Ancora(interface::Imagem(platform::Engine::Current().CurrentScene(), nome, pai, svg,
                                    {0, 0}, {lado, lado}),
                  ancora, posicao);
}

UiText& Rotulo(SceneObject& pai, const char* nome, Vec2 ancora, Vec2 posicao, Vec2 tamanho,
               std::string texto, float fonte, Color cor, TextAlign alinhamento) {
    return Ancora(interface::Texto(platform::Engine::Current().CurrentScene(), nome, pai, {0, 0},
                                   tamanho, std::move(texto), fonte, cor, alinhamento),
                  ancora, posicao);
}

ChipDoCesto Chip(SceneObject& pai, Vec2 ancora, Vec2 posicao, Vec2 tamanho) {
    auto& pilula = Peca(pai, "Cesto", ancora, posicao, tamanho);
    ChipDoCesto chip;
    chip.fundo = &Caixa(pilula, Color::White(), tamanho.y / 2);
    const float lado = tamanho.y * 0.78f;
    chip.picto = &Figura(pilula, "picto", "", {0, 0.5f}, {tamanho.y / 2 + 2, 0}, lado);
    chip.palavra =
        &Rotulo(pilula, "palavra", {0, 0.5f}, {tamanho.y + (tamanho.x - tamanho.y) / 2 - 4, 1},
                {tamanho.x - tamanho.y - 8, tamanho.y}, "", tamanho.y * 0.5f, Color::White());
    return chip;
}

CartaoDaLicao& MontaCartao(SceneObject& canvas, const platform::JsonValue& valores) {
    const auto& v = valores["cartao"];
    const Vec2 tamanho{v["largura"].AsFloat(), v["altura"].AsFloat()};
    const float item = v["tamanhoItem"].AsFloat();

    auto& suporte = platform::Engine::Current().Create("LicaoCartao", &canvas);
    suporte.Add<platform::UiRect>().Stretch();
    auto& c = suporte.Add<CartaoDaLicao>();
    c.canvas = canvas.Get<platform::Canvas>();
    c.duracao = v["duracao"].AsFloat();
    c.tamanho = tamanho;
    c.distanciaDoCesto = v["distanciaDoCesto"].AsFloat();
    c.alturaSobreOCesto = v["alturaSobreOCesto"].AsFloat();
    c.alfaSobreItem = v["alfaSobreItem"].AsFloat();

    auto& cartao = Peca(suporte, "Cartao", {0, 0}, {0, 0}, tamanho);
    c.cartao = &cartao;
    Caixa(Peca(cartao, "Sombra", kMeio, {0, -7}, tamanho), Color{0, 0, 0, 0.2f}, 30);
    Caixa(Peca(cartao, "Fundo", kMeio, {0, 0}, tamanho), kPapel, 30);
    const float margem = 16;
    const Vec2 centroItem{margem + item / 2 - tamanho.x / 2, 0};
    Caixa(Peca(cartao, "Disco", kMeio, centroItem, {item + 14, item + 14}),
          Color::Rgb(236, 239, 241), (item + 14) / 2);
    c.imagem = &Figura(cartao, "Item", "", kMeio, centroItem, item);
    const float xTexto = margem * 2 + item + 10;
    const float largura = tamanho.x - xTexto - margem;
    c.texto =
        &Rotulo(cartao, "Fato", {0, 0.5f}, {xTexto + largura / 2, -10}, {largura, tamanho.y - 44},
                "", v["tamanhoTexto"].AsFloat(), kTinta, TextAlign::MiddleLeft);
    c.texto->lineSpacing = 1.02f;
    // The badge rides the card's top edge, over the text's side, like a label on a jar.
    c.chip = Chip(cartao, {1, 1}, {-margem - 95, -4}, {190, 50});
    const float seta = v["tamanhoSeta"].AsFloat();
    c.imagemSeta = &Figura(cartao, "Seta", "svg/ui_seta_cesto.svg", kMeio, {0, 0}, seta);
    c.seta = &c.imagemSeta->Obj();
    cartao.SetActive(false);
    return c;
}

LicaoDosResultados& MontaResultados(UiText& mensagem, const platform::JsonValue& valores) {
    const auto& v = valores["resultados"];
    const Vec2 tamanho{v["largura"].AsFloat(), v["altura"].AsFloat()};
    SceneObject& caixa = mensagem.Obj().Parent() ? *mensagem.Obj().Parent() : mensagem.Obj();
    auto& faixa = Peca(caixa, "LicaoDaPartida", {0.5f, 0}, {0, v["y"].AsFloat()}, tamanho);
    auto& l = faixa.Add<LicaoDosResultados>();
    l.mensagem = &mensagem;
    l.crescimentoDaCaixa = v["crescimentoDaCaixa"].AsFloat();
    Caixa(Peca(faixa, "Fundo", kMeio, {0, 0}, tamanho), Color::Rgb(255, 248, 225), tamanho.y / 2);
    const float lado = tamanho.y * 1.1f;
    l.imagem = &Figura(faixa, "Item", "", {0, 0.5f}, {tamanho.y * 0.75f, 2}, lado);
    const Vec2 chip{196, tamanho.y - 14};
    const float xTexto = tamanho.y * 1.5f;
    const float larguraTexto = tamanho.x - xTexto - chip.x - 20;
    l.texto =
        &Rotulo(faixa, "Texto", {0, 0.5f}, {xTexto + larguraTexto / 2, 1},
                {larguraTexto, tamanho.y}, "", v["tamanhoTexto"].AsFloat(), Color::Rgb(93, 64, 55));
    l.chip = Chip(faixa, {1, 0.5f}, {-chip.x / 2 - 8, 0}, chip);
    faixa.SetActive(false);
    return l;
}

}  // namespace licoes
