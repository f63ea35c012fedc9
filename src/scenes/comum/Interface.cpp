#include "scenes/comum/Interface.h"

#include "platform/audio/SoundLibrary.h"
#include "platform/audio/SynthSounds.h"
#include "platform/core/Scene.h"
#include "platform/render/UiImage.h"
#include "platform/render/UiRect.h"
#include "platform/render/UiText.h"
#include "toolkit/SomClique.h"
#include "toolkit/Util.h"

using platform::Color;
using platform::Scene;
using platform::SceneObject;
using platform::UiImage;
using platform::UiText;
using platform::Vec2;

namespace interface {

namespace {
// The button art's own shade sits below its face: icons centre a little above the middle.
constexpr float kIconeRedondo = 34.f / 64.f, kSubidaIcone = 2.f / 64.f;
constexpr float kAlturaPilula = 56.f;
}  // namespace

Color Cor(const char* hex, float alpha) {
    Color c = Util::HexToColor(hex);
    c.a = alpha;
    return c;
}

SceneObject& Elemento(Scene& cena, const std::string& nome, SceneObject& pai, Vec2 posicao,
                      Vec2 tamanho, Vec2 ancora) {
    auto& o = cena.Create(nome, &pai);
    o.Add<platform::UiRect>().Set(ancora, ancora, MEIO, tamanho);
    o.localPosition = {posicao.x, posicao.y};
    return o;
}

UiImage& Caixa(SceneObject& o, Color cor, float raio) {
    auto& img = o.Add<UiImage>();
    img.color = cor;
    img.cornerRadius = raio;
    img.raycastTarget = false;
    return img;
}

UiImage& Imagem(Scene& cena, const std::string& nome, SceneObject& pai, const std::string& svg,
                Vec2 posicao, Vec2 tamanho) {
    auto& img = Elemento(cena, nome, pai, posicao, tamanho).Add<UiImage>();
    img.sprite = platform::Sprite(svg);
    img.preserveAspect = true;
    img.raycastTarget = false;
    return img;
}

UiText& Texto(Scene& cena, const std::string& nome, SceneObject& pai, Vec2 posicao, Vec2 tamanho,
              std::string texto, float fonte, Color cor, platform::TextAlign alinhamento) {
    auto& t = Elemento(cena, nome, pai, posicao, tamanho).Add<UiText>();
    t.text = std::move(texto);
    t.fontSize = fonte;
    t.color = cor;
    t.alignment = alinhamento;
    t.bold = true;
    return t;
}

UiText& Rotulo(Scene& cena, const std::string& nome, SceneObject& pai, Vec2 posicao, Vec2 tamanho,
               std::string texto, float fonte) {
    auto& t = Texto(cena, nome, pai, posicao, tamanho, std::move(texto), fonte, Color::White());
    t.outline = {true, Cor("#1d3557"), fonte * 0.12f};
    t.shadow = {true, Color{0, 0, 0, 0.3f}, {0, -fonte * 0.08f}};
    return t;
}

SceneObject& Botao(Scene& cena, SceneObject& pai, const DesenhoBotao& d) {
    const bool pilula = d.largura > 0;
    const Vec2 tamanho = pilula ? Vec2{d.largura, d.lado} : Vec2{d.lado, d.lado};
    auto& botao = Elemento(cena, d.nome, pai, d.posicao, tamanho, d.ancora);
    auto& face = botao.Add<UiImage>();
    face.sprite = platform::Sprite(pilula ? "svg/ui_botao_pilula.svg" : "svg/ui_botao_redondo.svg");
    face.color = d.cor;
    if (pilula) {
        // The icon at the left end, the word filling the rest of the face.
        const float icone = d.lado * 0.62f;
        const float x = -d.largura / 2 + d.lado * 0.55f;
        Imagem(cena, "Icone", botao, d.icone, {x, d.lado * 2.5f / kAlturaPilula}, {icone, icone});
        const float esquerda = x + icone * 0.5f + d.lado * 0.08f;
        const float direita = d.largura / 2 - d.lado * 0.3f;
        if (!d.rotulo.empty())
            Rotulo(cena, "Rotulo", botao, {(esquerda + direita) / 2, d.lado * 0.05f},
                   {direita - esquerda, d.lado * 0.8f}, d.rotulo, d.lado * 0.42f);
        return botao;
    }
    if (d.icone.empty()) {  // a word (or a number) alone, in the middle of the face
        Rotulo(cena, "Rotulo", botao, {0, d.lado * kSubidaIcone}, {d.lado * 0.9f, d.lado * 0.7f},
               d.rotulo, d.lado * 0.42f);
        return botao;
    }
    const float icone = d.lado * kIconeRedondo;
    Imagem(cena, "Icone", botao, d.icone, {0, d.lado * kSubidaIcone}, {icone, icone});
    if (!d.rotulo.empty())
        Rotulo(cena, "Rotulo", botao, {0, -d.lado * 0.62f}, {d.lado * 2.f, d.lado * 0.36f},
               d.rotulo, d.lado * 0.26f);
    return botao;
}

void ComClique(SomClique& botao) {
    botao.boing = platform::SoundLibrary::Shared().Get(platform::sounds::kClick);
}

}  // namespace interface
