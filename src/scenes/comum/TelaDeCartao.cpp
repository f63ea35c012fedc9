#include "scenes/comum/TelaDeCartao.h"

#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/render/UiImage.h"
#include "platform/render/UiRect.h"
#include "platform/render/UiText.h"
#include "scenes/comum/Telas.h"

using platform::Color;
using platform::SceneObject;
using platform::Vec2;

namespace {

void Imagem(SceneObject& o, Color cor, float raio) {
    o.Add<platform::UiImage>([&](platform::UiImage& i) {
        i.color = cor;
        i.cornerRadius = raio;
        i.raycastTarget = false;
    });
}

SceneObject& Peca(SceneObject& pai, const char* nome, Vec2 de, Vec2 ate) {
    auto& o = platform::Engine::Current().Create(nome, &pai);
    o.Add<platform::UiRect>().Set(de, ate, {0.5f, 0.5f}, {0, 0});
    return o;
}

}  // namespace

Color CorDoTexto() {
    return Color::Rgb(40, 52, 90);
}

SceneObject& PecaDoCartao(const std::string& nome, SceneObject& pai, Vec2 onde, Vec2 tamanho) {
    auto& o = platform::Engine::Current().Create(nome, &pai);
    o.Add<platform::UiRect>().Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, tamanho);
    o.localPosition = {onde.x, onde.y, 0};
    return o;
}

platform::UiText& TextoDoCartao(SceneObject& pai, const std::string& nome, const std::string& texto,
                                Vec2 onde, Vec2 tamanho, float letra, Color cor, bool negrito,
                                platform::TextAlign alinhamento) {
    auto& t = PecaDoCartao(nome, pai, onde, tamanho).Add<platform::UiText>();
    t.text = texto;
    t.fontSize = letra;
    t.color = cor;
    t.bold = negrito;
    t.alignment = alinhamento;
    t.richText = false;
    return t;
}

SceneObject& BuildTelaDeCartao(platform::Scene& cena, const std::string& titulo,
                               const std::string& icone, Vec2 tamanho,
                               const std::string& voltarPara) {
    telas::Camadas();
    telas::BuildCamera(cena);
    telas::BuildPersistente(cena);
    telas::BuildSoundManager(cena);
    auto& canvas = telas::BuildCanvas(cena);
    // A soft veil over the place behind, so the card stands out.
    Imagem(Peca(canvas, "Veu", {0, 0}, {1, 1}), Color(0.1f, 0.2f, 0.35f, 0.28f), 0);

    auto& cartao = cena.Create("Cartao", &canvas);
    cartao.Add<platform::UiRect>().Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, tamanho);
    cartao.localPosition = {0, -14, 0};
    auto& sombra = Peca(cartao, "Sombra", {0, 0}, {1, 1});
    sombra.localPosition = {0, -10, 0};
    Imagem(sombra, Color(0.06f, 0.12f, 0.23f, 0.3f), 44);
    Imagem(Peca(cartao, "Face", {0, 0}, {1, 1}), Color::White(), 44);

    // The title in a band above the card's top edge, with its icon in a blue disc.
    const float faixa = 96;
    auto& cabeca = cena.Create("Cabecalho", &cartao);
    cabeca.Add<platform::UiRect>().Set({0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {520, faixa});
    cabeca.localPosition = {0, 0, 0};
    Imagem(cabeca, Color::Rgb(46, 134, 222), faixa / 2);
    auto& disco = Peca(cabeca, "icone", {0, 0.5f}, {0, 0.5f});
    disco.GetOrThrow<platform::UiRect>().size = {faixa * 0.62f, faixa * 0.62f};
    disco.localPosition = {faixa * 0.6f, 2, 0};
    disco.Add<platform::UiImage>([&](platform::UiImage& i) {
        i.sprite = platform::Sprite(icone);
        i.preserveAspect = true;
        i.raycastTarget = false;
    });
    auto& texto = Peca(cabeca, "Titulo", {0.2f, 0}, {0.95f, 1});
    texto.localPosition = {0, 3, 0};
    texto.Add<platform::UiText>([&](platform::UiText& t) {
        t.text = titulo;
        t.fontSize = 58;
        t.bold = true;
        t.color = Color::White();
        t.shadow = {true, Color(0.06f, 0.12f, 0.23f, 0.35f), {0, -3}};
    });

    telas::BuildCortina(cena);
    telas::BuildBotaoVoltar(cena, canvas, voltarPara.c_str());
    return cartao;
}
